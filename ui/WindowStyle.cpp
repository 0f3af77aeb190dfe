/*
 * Styles a window and its controls from StyleSettings. StyleWindow sets the window's own font and
 * colours, then walks every descendant, skips the parts that belong to another control and lets
 * styleControl pick a helper by widget type. Most helpers leave a control alone when its "Tag"
 * property is non-zero. PrepareGrids gives each table view a single GridColumnsFromFields helper,
 * found again by its object name. That helper sizes the columns from the model's display widths
 * and checks for a new model whenever the viewport is shown or painted. FocusAndSelect focuses a
 * control and optionally selects its text.
 */
#include "ui/WindowStyle.h"

#include "base/MessageDialogs.h"
#include "db/AdoQueryModel.h"
#include "ui/IconSets.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <stdexcept>

namespace tlp {

namespace {

bool keepsLook(const QWidget* w)
{
    // A missing property converts to 0, so controls without a Tag are styled.
    return w->property("Tag").toInt() != 0;
}

// Parts that belong to another control (the edit of a spin box, the arrows
// of a tab bar, a grid's header) are styled with their owner, not alone.
bool isInnerPart(const QWidget* w, const QWidget* window)
{
    // Widgets that Qt itself creates carry names starting with "qt_".
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Only ancestors below the window count; the walk stops at the window itself.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QHeaderView*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

// Takes family and size from `from` but keeps the weight and style of `font`. A point size is
// preferred; a pixel size is used only when `from` has no point size.
QFont withNameAndSize(QFont font, const QFont& from)
{
    font.setFamilies(from.families());
    if (from.pointSizeF() > 0)
        font.setPointSizeF(from.pointSizeF());
    else if (from.pixelSize() > 0)
        font.setPixelSize(from.pixelSize());
    return font;
}

void setColors(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors)
{
    QPalette pal = w->palette();
    // Invalid colours are skipped, so settings left unset keep the widget's current role colour.
    for (const auto& [role, color] : colors)
        if (color.isValid())
            pal.setColor(role, color);
    w->setPalette(pal);
}

QString cssColor(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

void styleEdit(QWidget* w, const StyleSettings& s)
{
    if (keepsLook(w))
        return;
    w->setFont(s.windowFont);
    setColors(w, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
}

void styleSpeedButton(QAbstractButton* b, const StyleSettings& s)
{
    if (keepsLook(b))
        return;
    QFont f = withNameAndSize(b->font(), s.windowFont);
    // Bold and italic follow the window font only when the button has none of bold, italic or
    // underline of its own.
    if (!b->font().bold() && !b->font().italic() && !b->font().underline()) {
        f.setBold(s.windowFont.bold());
        f.setItalic(s.windowFont.italic());
    }
    b->setFont(f);
    // The style sheet uses the button's own class name as its selector, so it affects only buttons
    // of that class.
    const QString kind = QString::fromLatin1(b->metaObject()->className());
    const QColor text = s.btnFont.isValid() ? s.btnFont : QColor(Qt::black);
    b->setStyleSheet(
        QStringLiteral("%1 { color: %2; background-color: %3; border: 1px solid #c6ccd4; border-radius: 4px; "
                       "padding: 4px 10px; }"
                       "%1:hover { color: #000000; background-color: #e2e7ee; border-color: #8fa6bf; }"
                       "%1:pressed, %1:checked { background-color: #d3dae4; }"
                       "%1:disabled { color: #9b9b9b; background-color: #f3f3f3; border-color: #dadada; }")
            .arg(kind, cssColor(text), cssColor(kSpeedButtonBackground)));
    // Without this attribute the :hover rule does not update as the mouse moves.
    b->setAttribute(Qt::WA_Hover);
    const int image = b->property("ImageIndex").toInt();
    // Index 0 or a missing property keeps the current icon.
    if (image > 0)
        b->setIcon(iconFromSet(s.iconsWhite ? kIconSetWhite : kIconSetStandard, image));
}

void stylePanel(QFrame* w, const StyleSettings& s)
{
    if (keepsLook(w))
        return;
    w->setAutoFillBackground(true);
    setColors(w, {{QPalette::Window, s.background}, {QPalette::WindowText, s.font}});
    w->setFont(withNameAndSize(w->font(), s.windowFont));
}

void styleLabel(QLabel* w, const StyleSettings& s)
{
    if (!keepsLook(w))
        setColors(w, {{QPalette::Window, s.background}, {QPalette::WindowText, s.font}});
    // Repainted even when the look is kept.
    w->update();
}

void styleGroupBox(QGroupBox* w, const StyleSettings& s)
{
    // Group boxes ignore the Tag property.
    w->setFont(s.windowFont);
    setColors(w, {{QPalette::Window, s.background}, {QPalette::WindowText, s.font}});
    w->setAlignment(Qt::AlignHCenter);
    w->update();
}

void styleRadioGroup(QGroupBox* w, const StyleSettings& s)
{
    w->setFont(s.windowFont);
    setColors(w, {{QPalette::WindowText, s.font}});
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        setColors(r, {{QPalette::WindowText, s.font}});
}

void styleCheckBox(QCheckBox* w, const StyleSettings& s)
{
    if (!keepsLook(w))
        w->setFont(s.windowFont);
    setColors(w, {{QPalette::WindowText, s.font}});
}

void styleComboBox(QComboBox* w, const StyleSettings& s)
{
    w->setFont(s.windowFont);
    setColors(w, {{QPalette::Base, Qt::white}, {QPalette::Text, s.font}, {QPalette::ButtonText, s.font}});
}

void styleFileList(QListView* w, const StyleSettings& s)
{
    w->setFont(s.windowFont);
    setColors(w, {{QPalette::Base, s.background}, {QPalette::Text, s.font}});
}

void styleGrid(QTableView* w, const StyleSettings& s)
{
    QFont f = s.gridFont;
    // The grid font's point size is set again explicitly when it has one.
    if (s.gridFont.pointSizeF() > 0)
        f.setPointSizeF(s.gridFont.pointSizeF());
    w->setFont(f);
    w->setAlternatingRowColors(false);
    w->setFrameShape(QFrame::NoFrame);
    setColors(w, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
    QHeaderView* header = w->horizontalHeader();
    QFont title = header->font();
    title = withNameAndSize(title, f);
    // Header titles take the grid font's family but the window font's point size when that is set.
    if (s.windowFont.pointSizeF() > 0)
        title.setPointSizeF(s.windowFont.pointSizeF());
    header->setFont(title);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: #000000; "
                                         "border: none; border-right: 1px solid #dedede; "
                                         "border-bottom: 1px solid #cdcdcd; padding: 3px 6px; }")
                              .arg(cssColor(kGridTitleBackground)));
    // Row height is the font height plus 8; for example, a 16-pixel font gives 24-pixel rows.
    w->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 8);
}

// A choice group: a group box whose content is radio buttons.
bool isRadioGroup(const QGroupBox* g)
{
    // Only radio buttons that are direct children count, as when they are created with the group
    // box as their parent.
    return !g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

void styleControl(QWidget* w, const StyleSettings& s)
{
    // The checks run in order, so list and table views are not treated as frames.
    if (auto* grid = qobject_cast<QTableView*>(w))
        return styleGrid(grid, s);
    if (auto* list = qobject_cast<QListView*>(w))
        return styleFileList(list, s);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w))
        return styleEdit(w, s);
    if (auto* button = qobject_cast<QPushButton*>(w))
        return styleSpeedButton(button, s);
    if (auto* button = qobject_cast<QToolButton*>(w))
        return styleSpeedButton(button, s);
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return styleCheckBox(check, s);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return styleComboBox(combo, s);
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return isRadioGroup(group) ? styleRadioGroup(group, s) : styleGroupBox(group, s);
    if (auto* label = qobject_cast<QLabel*>(w))
        return styleLabel(label, s);
    if (auto* frame = qobject_cast<QFrame*>(w)) {
        // Only plain QFrame widgets count as panels. Labels are handled above, and other frame
        // subclasses are left untouched.
        if (frame->metaObject() == &QFrame::staticMetaObject)
            return stylePanel(frame, s);
    }
}

// Keeps a grid's column widths at its fields' display widths.
class GridColumnsFromFields : public QObject
{
public:
    // Parented to the view, so it is deleted along with it.
    explicit GridColumnsFromFields(QTableView* view) : QObject(view), m_view(view)
    {
        setObjectName(QStringLiteral("tlpGridColumns"));
        view->viewport()->installEventFilter(this);
        follow();
    }

    void follow()
    {
        QAbstractItemModel* model = m_view->model();
        // Nothing changes until the view gets a different model, so repeated paints cost only this
        // check.
        if (model == m_model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (model) {
            connect(model, &QAbstractItemModel::modelReset, this, &GridColumnsFromFields::apply);
            connect(model, &QAbstractItemModel::headerDataChanged, this, &GridColumnsFromFields::apply);
            connect(model, &QAbstractItemModel::columnsInserted, this, &GridColumnsFromFields::apply);
        }
        apply();
    }

    void apply()
    {
        if (!m_model)
            return;
        // Columns that report no display width keep their current width.
        for (int c = 0; c < m_model->columnCount(); ++c) {
            const int chars = m_model->headerData(c, Qt::Horizontal, AdoQueryModel::DisplayWidthRole).toInt();
            if (chars <= 0)
                continue;
            // Titles stay readable in narrow columns.
            const QString title = m_model->headerData(c, Qt::Horizontal).toString();
            const int titleWidth = m_view->horizontalHeader()->fontMetrics().horizontalAdvance(title) + 24;
            // For example, 8 characters of a 7-pixel '0' give 66 pixels, unless the title needs
            // more.
            m_view->setColumnWidth(c, qMax(columnWidthForChars(m_view, chars), titleWidth));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paint and Show are where a model set after the helper was created gets picked up.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Show)
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* m_view;
    // Becomes null if the model is deleted, so apply does nothing afterwards.
    QPointer<QAbstractItemModel> m_model;
};

} // namespace

int columnWidthForChars(const QWidget* view, int chars)
{
    // The width of chars zeros in the view's font, plus 10 pixels.
    return chars * view->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 10;
}

void StyleWindow(QWidget* window, const StyleSettings& s)
{
    if (!window)
        return;
    // The window font is applied only when it names a family.
    if (s.windowFont.family().size() > 0)
        window->setFont(s.windowFont);
    // The window's own ground, so panels, pages and dialogs look of a piece.
    setColors(window, {{QPalette::Window, s.background}, {QPalette::WindowText, s.font}});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (isInnerPart(w, window))
            continue;
        // A std::exception thrown while styling a control is shown together with that control's
        // name, and styling of the remaining controls stops.
        try {
            styleControl(w, s);
        } catch (const std::exception& e) {
            ShowMessageDlg(w->objectName() + QStringLiteral(": \n\n") + QString::fromUtf8(e.what()), {},
                           MsgDlgType::Warning, MsgDlgButton::OK);
            return;
        }
    }
}

void PrepareGrids(QWidget* window)
{
    if (!window)
        return;
    for (QTableView* view : window->findChildren<QTableView*>()) {
        // Found by object name, so calling PrepareGrids again reuses the existing helper instead
        // of adding another.
        QObject* helper = view->findChild<QObject*>(QStringLiteral("tlpGridColumns"), Qt::FindDirectChildrenOnly);
        if (helper)
            static_cast<GridColumnsFromFields*>(helper)->follow();
        else
            new GridColumnsFromFields(view);
    }
}

bool FocusAndSelect(QWidget* control, bool bSelectAll)
{
    if (!control)
        return false;
    // Disabled, hidden or unfocusable controls yield false and keep their state.
    if (!control->isEnabled() || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    if (bSelectAll) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            spin->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            text->selectAll();
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            rich->selectAll();
    }
    return true;
}

} // namespace tlp
