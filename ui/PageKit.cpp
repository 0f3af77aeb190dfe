/*
 * Factory functions that build the program's tab pages with one look. A page gets a header bar
 * holding a title and optional help and close buttons, then a body with fixed margins below it.
 * Further helpers create tool bars, buttons, read-only data fields, captioned grid rows, table
 * views, lists, splitters, group boxes and a report panel of template and printer lists. Most
 * functions create their widgets under the given parent, set the object name passed in and return
 * the widgets for the caller to connect.
 */
#include "ui/PageKit.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <QTabWidget>

#include "ui/Icons.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>

namespace tlp::pagekit {

void setHint(QWidget* widget, const QString& hint)
{
    // Same text for tool tip and status tip, so hovering and the status bar show the same hint.
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QToolButton* makeHeaderButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& hint,
                              const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    // Tab focus only, so a click does not take focus from the page's current field.
    button->setFocusPolicy(Qt::TabFocus);
    // With text, the label sits beside the icon; without text, the button keeps its default
    // icon-only look.
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    setHint(button, hint);
    return button;
}

LabelPage makeLabelPage(QTabWidget* tabs, const QString& pageName, const QString& tabText,
                        const QString& titleName, const QString& titleText, const QString& helpName,
                        const QString& closeName)
{
    LabelPage p;
    // Created without a parent; addTab reparents it into the tab widget, which then owns it.
    p.page = new QWidget;
    p.page->setObjectName(pageName);
    tabs->addTab(p.page, tabText);
    p.column = new QVBoxLayout(p.page);
    // No margins or spacing, so the header bar runs edge to edge; addPageBody adds the inset body
    // below it.
    p.column->setContentsMargins(0, 0, 0, 0);
    p.column->setSpacing(0);
    p.header = makeHeader(p.page, titleName, titleText, helpName, closeName);
    p.column->addWidget(p.header.bar);
    return p;
}

QVBoxLayout* addPageBody(const LabelPage& page, QWidget** body)
{
    *body = new QWidget(page.page);
    // body must point to writable storage: the new widget is stored there and its layout is
    // returned.
    auto* layout = new QVBoxLayout(*body);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing + 2);
    // Stretch 1 gives the body all the height the header leaves.
    page.column->addWidget(*body, 1);
    return layout;
}

Header makeHeader(QWidget* parent, const QString& titleName, const QString& titleText,
                  const QString& helpName, const QString& closeName)
{
    Header h;
    h.bar = new QFrame(parent);
    h.bar->setObjectName(titleName + QStringLiteral("Bar"));
    h.bar->setProperty("tlpRole", QStringLiteral("header"));
    // Auto-fill paints the palette's Window colour behind the bar, giving it the light blue set
    // just below.
    h.bar->setAutoFillBackground(true);
    QPalette pal = h.bar->palette();
    pal.setColor(QPalette::Window, QColor(0xe4, 0xec, 0xf5));
    h.bar->setPalette(pal);

    auto* row = new QHBoxLayout(h.bar);
    row->setContentsMargins(kMargin + 4, 6, 6, 6);
    row->setSpacing(4);

    h.title = new QLabel(titleText, h.bar);
    h.title->setObjectName(titleName);
    QFont f = h.title->font();
    // Title font is 1.45 times the inherited point size, e.g. 9 pt becomes 13.05 pt, and bold.
    f.setPointSizeF(f.pointSizeF() * 1.45);
    f.setBold(true);
    h.title->setFont(f);
    h.title->setStyleSheet(QStringLiteral("color: #22344a;"));
    row->addWidget(h.title);
    // The stretch pushes the buttons row and the help and close buttons to the right edge.
    row->addStretch(1);

    // Starts empty, for callers to add page buttons between the title and help and close.
    h.buttons = new QHBoxLayout;
    h.buttons->setSpacing(4);
    row->addLayout(h.buttons);

    // An empty name leaves that button out.
    if (!helpName.isEmpty()) {
        h.help = makeHeaderButton(h.bar, helpName, icons::help(),
                                  QCoreApplication::translate("tlp::PageKit", "Hilfe"));
        row->addWidget(h.help);
    }
    if (!closeName.isEmpty()) {
        h.close = makeHeaderButton(h.bar, closeName, icons::close(),
                                   QCoreApplication::translate("tlp::PageKit", "Programm beenden"));
        row->addWidget(h.close);
    }
    return h;
}

QWidget* makeToolBar(QWidget* parent, QHBoxLayout** layout)
{
    auto* bar = new QFrame(parent);
    bar->setProperty("tlpRole", QStringLiteral("toolbar"));
    bar->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    *layout = row;
    return bar;
}

QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& text, const QIcon& icon,
                              const QString& hint, bool primary)
{
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(name);
    button->setIconSize(QSize(24, 24));
    // Every action button is at least 112 by 40 with 24-pixel icons; a primary one differs only in
    // bold text.
    button->setMinimumHeight(40);
    button->setMinimumWidth(112);
    if (primary) {
        QFont f = button->font();
        f.setBold(true);
        button->setFont(f);
    }
    if (!hint.isEmpty())
        setHint(button, hint);
    return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    if (!hint.isEmpty())
        setHint(button, hint);
    return button;
}

QLabel* makeDataField(QWidget* parent, const QString& name, bool wordWrap, int lines)
{
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    field->setFrameShape(QFrame::StyledPanel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    field->setBackgroundRole(QPalette::Base);
    // Read-only text the mouse can select. Plain-text format means data is never read as HTML.
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    field->setTextFormat(Qt::PlainText);
    field->setMargin(3);
    field->setWordWrap(wordWrap);
    field->setAlignment(Qt::AlignLeft | (lines > 1 ? Qt::AlignTop : Qt::AlignVCenter));
    // Height is lines times the line spacing plus 10, e.g. spacing 16 and 3 lines give 58.
    // Multi-line fields are fixed at that height and top-aligned; single-line fields get only a
    // minimum.
    const int lineHeight = field->fontMetrics().lineSpacing();
    field->setMinimumHeight(lineHeight * lines + 10);
    if (lines > 1)
        field->setMaximumHeight(lineHeight * lines + 10);
    field->setMinimumWidth(120);
    return field;
}

Qt::Alignment captionAlignment(const QWidget* field)
{
    // A field with a maximum height set, such as a multi-line data field, gets a top-aligned
    // caption; others get a vertically centred one.
    return Qt::AlignLeft | (field->maximumHeight() < QWIDGETSIZE_MAX ? Qt::AlignTop : Qt::AlignVCenter);
}

void addFieldRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, int fieldColumnSpan)
{
    QWidget* parent = grid->parentWidget();
    QLabel* label = makeCaption(parent, caption, field);
    const Qt::Alignment align = captionAlignment(field);
    if (align & Qt::AlignTop)
        label->setContentsMargins(0, field->fontMetrics().leading() + 5, 0, 0);
    // Caption in column 0; the field starts in column 1 and spans fieldColumnSpan columns.
    grid->addWidget(label, row, 0, align);
    grid->addWidget(field, row, 1, 1, fieldColumnSpan);
}

QLabel* makeCaption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* caption = new QLabel(text, parent);
    if (buddy)
        caption->setBuddy(buddy);
    return caption;
}

QLabel* makeHtmlLabel(QWidget* parent, const QString& name, const QString& html)
{
    auto* label = new QLabel(parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    // Rich text is forced, so html is always rendered as HTML; word wrap lets it follow the
    // label's width.
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setWordWrap(true);
    return label;
}

QTableView* makeGrid(QWidget* parent, const QString& name, bool multiSelect)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    // Read-only, with whole rows selected; multiSelect chooses extended selection over single
    // selection.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    // Row height is the font height plus 8. The row header is narrowed to 18 pixels and the last
    // column stretches to fill the width.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->verticalHeader()->setFixedWidth(18);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return grid;
}

QListWidget* makeList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAlternatingRowColors(false);
    list->setUniformItemSizes(true);
    return list;
}

QSplitter* makeSplitter(QWidget* parent, const QString& name, Qt::Orientation orientation)
{
    auto* split = new QSplitter(orientation, parent);
    split->setObjectName(name);
    // Dragging cannot collapse a pane to zero; the handles are 8 pixels wide.
    split->setChildrenCollapsible(false);
    split->setHandleWidth(8);
    return split;
}

namespace {

// "flbxDruckformularQR" -> "grpDruckformularQR", "lbxDruckerQr" -> "grpDruckerQr".
QString groupNameOf(const QString& listName)
{
    // Any name that does not start with flbx loses its first 3 characters, whatever they are, e.g.
    // lstX gives grpX.
    const int prefix = listName.startsWith(QLatin1String("flbx")) ? 4 : 3;
    return QStringLiteral("grp") + listName.mid(prefix);
}

QListWidget* listInGroup(QWidget* parent, const QString& listName, const QString& title, QVBoxLayout** column)
{
    auto* group = makeGroup(parent, groupNameOf(listName), title);
    auto* layout = new QVBoxLayout(group);
    QListWidget* list = makeList(group, listName);
    layout->addWidget(list, 1);
    // column, when not null, receives the group's layout, so more widgets can go under the list.
    if (column)
        *column = layout;
    return list;
}

} // namespace

ReportPanel makeReportPanel(QWidget* parent, const QString& panelName, const QString& templateListName,
                            const QString& printerListName)
{
    ReportPanel r;
    r.panel = makeSplitter(parent, panelName, Qt::Vertical);
    r.templateList = listInGroup(r.panel, templateListName,
                                 QCoreApplication::translate("tlp::PageKit", "Vorlage"), &r.templateColumn);
    r.printerList =
        listInGroup(r.panel, printerListName, QCoreApplication::translate("tlp::PageKit", "Drucker"), nullptr);
    // Each list's parent is its group box. Adding the groups in this order makes splitter index 0
    // the templates and index 1 the printers.
    r.panel->addWidget(r.templateList->parentWidget());
    r.panel->addWidget(r.printerList->parentWidget());
    // The template list takes the height the printer list does not need.
    r.panel->setStretchFactor(0, 1);
    r.panel->setStretchFactor(1, 0);
    // Initial heights are 300 and 213; the splitter scales them when its own height differs.
    r.panel->setSizes({300, 213});
    return r;
}

QSplitter* makeSideBySide(QWidget* parent, const QString& name, QWidget* content, QWidget* side)
{
    QSplitter* split = makeSplitter(parent, name, Qt::Horizontal);
    split->addWidget(content);
    split->addWidget(side);
    // The content pane takes all extra width; the side pane starts from a 700 to 300 split.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({700, 300});
    return split;
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    // An empty name leaves the object name unset.
    if (!name.isEmpty())
        group->setObjectName(name);
    return group;
}

QLabel* makeSectionTitle(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    QFont f = label->font();
    // Bold, at the label's inherited size.
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace tlp::pagekit
