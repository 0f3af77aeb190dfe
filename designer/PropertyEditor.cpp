/*
 * Builds the property tree for the selected element and turns each edit into an attribute change
 * on the DesignDocument. The document's changed signal schedules a rebuild, and rebuild asks
 * propertiesFor for the definitions, groups them under bold category rows and lets editorFor
 * create one value widget per row. Each widget keeps the node pointer and the definition, and
 * writes through commit or m_doc->change. The helpers at the top convert between stored attribute
 * text and what the widgets show: colours, font summaries, UTF-16 hex, picture blobs and RTF.
 */
#include "designer/PropertyEditor.h"

#include "designer/ObjectFactory.h"
#include "designer/PropertyDefs.h"
#include "report/model/Defaults.h"
#include "report/model/PropData.h"
#include "report/render/RichRenderer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtEndian>

namespace tlp::designer {

using report::kPixelsPerMm;

namespace {

// Delphi colours: 0x00BBGGRR; 0x1FFFFFFF is "none"; negative values are
// system colours (shown as black text colour or white background).
QColor toQColor(qint64 v, bool* none)
{
    *none = v == 536870911;
    // Every negative system colour maps to black here, so the colour dialog also starts from black
    // for them.
    if (v < 0)
        return Qt::black;
    // The low byte is red, for example 0x0000FF becomes QColor(255, 0, 0).
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

qint64 fromQColor(const QColor& c)
{
    // This is the inverse of toQColor for plain colours: red 255 gives 255 and pure blue gives
    // 16711680.
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

QString fontSummary(const FrNode& n)
{
    // Font.Height is stored as a pixel height, usually negative. Its size in points at 96 dpi is
    // rounded to half points, so a height of -13 gives 9.75, doubled and rounded to 20, shown as
    // "10 pt".
    const double px = std::abs(report::numberOrDefault(n, u"Font.Height"));
    const int style = int(report::numberOrDefault(n, u"Font.Style"));
    QStringList parts = {report::attrOrDefault(n, u"Font.Name"),
                         QStringLiteral("%1 pt").arg(QLocale().toString(std::round(px * 72 / 96 * 2) / 2))};
    // Font.Style is a bit set: 1 bold, 2 italic, 4 underline. The same bits are read and written
    // by the Font editor.
    if (style & 1)
        parts.append(QCoreApplication::translate("tlp::designer::PropertyEditor", "fett"));
    if (style & 2)
        parts.append(QCoreApplication::translate("tlp::designer::PropertyEditor", "kursiv"));
    if (style & 4)
        parts.append(QCoreApplication::translate("tlp::designer::PropertyEditor", "unterstrichen"));
    return parts.join(QStringLiteral(", "));
}

QString hexToText16(const QString& hex)
{
    const QByteArray b = QByteArray::fromHex(hex.toLatin1());
    QString out;
    // Each character is read from two bytes, low byte first, and a trailing odd byte is dropped.
    // For example, "41004200" becomes "AB".
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        out.append(QChar(char16_t(quint8(b[i]) | (quint8(b[i + 1]) << 8))));
    return out;
}

QString pictureClassPayload(const QByteArray& file, QString* className)
{
    // Data property: <length byte><class name> then the class's own data.
    QByteArray payload;
    // A PNG is stored right after its class name with no size field. JPEG and bitmap data get a
    // 4-byte little-endian length before the file bytes.
    if (file.startsWith("\x89PNG")) {
        *className = QStringLiteral("TPngImage");
        payload = QByteArray(1, char(9)) + "TPngImage" + file;
    } else {
        const bool jpeg = file.startsWith("\xFF\xD8");
        const QByteArray cls = jpeg ? "TJPEGImage" : "TBitmap";
        *className = QString::fromLatin1(cls);
        char len[4];
        qToLittleEndian<quint32>(quint32(file.size()), len);
        payload = QByteArray(1, char(cls.size())) + cls + QByteArray(len, 4) + file;
    }
    // The payload is wrapped as a one-property record: a name length of 4, "Data", a type byte, a
    // 4-byte little-endian payload length, the payload and a closing zero byte. The caller stores
    // the whole record as upper-case hex.
    QByteArray s;
    s.append(char(4));
    s.append("Data");
    s.append(char(0x0A));
    char len[4];
    qToLittleEndian<quint32>(quint32(payload.size()), len);
    s.append(len, 4);
    s.append(payload);
    s.append(char(0));
    return QString::fromLatin1(s.toHex().toUpper());
}

QByteArray plainToRtf(const QString& text)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Carriage returns are dropped, so CRLF and a bare LF both become one \par.
        if (u == '\r')
            continue;
        if (u == '\n')
            out += "\\par\r\n";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u < 128)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    out += "\\par}";
    return out;
}

} // namespace

PropertyEditor::PropertyEditor(DesignDocument* doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("propertyEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labPropertyTitle"));
    QFont f = m_title->font();
    f.setBold(true);
    m_title->setFont(f);
    layout->addWidget(m_title);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeProperties"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Eigenschaft"), tr("Wert")});
    m_tree->setRootIsDecorated(true);
    m_tree->setIndentation(12);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->header()->resizeSection(0, 150);
    m_tree->header()->setMinimumSectionSize(160);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_tree);
    // Editors change the document themselves. This connection refreshes the tree after any change,
    // including changes made by undo.
    connect(doc, &DesignDocument::changed, this, &PropertyEditor::scheduleRebuild);
}

void PropertyEditor::setNodes(const QList<FrNode*>& nodes)
{
    // The rebuild happens at once, unlike the deferred rebuild after document changes.
    m_nodes = nodes;
    rebuild();
}

void PropertyEditor::scheduleRebuild()
{
    // Editors may be the sender of the change: rebuild once control is back
    // in the event loop.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        // Nodes removed from the document in the meantime are dropped before the rebuild, so their
        // pointers are never used again.
        m_nodes.removeIf([this](FrNode* n) { return !DesignDocument::isInTree(n, m_doc->root()); });
        rebuild();
    });
}

void PropertyEditor::commit(FrNode* node, const QString& name, const QString& value)
{
    m_doc->setAttr(node, name, value, tr("Eigenschaft %1 ändern").arg(name));
}

void PropertyEditor::rebuild()
{
    // The scroll position is saved so that rebuilding after an edit keeps the same rows in view.
    const int scroll = m_tree->verticalScrollBar() ? m_tree->verticalScrollBar()->value() : 0;
    m_tree->clear();
    FrNode* node = m_nodes.size() == 1 ? m_nodes.first() : nullptr;
    // With nothing selected, the first page's properties are shown.
    if (m_nodes.isEmpty() && !m_doc->pages().isEmpty())
        node = m_doc->pages().first();
    // With several nodes selected, only the count is shown and the tree stays empty.
    if (m_nodes.size() > 1) {
        m_title->setText(tr("%n Objekte ausgewählt", nullptr, int(m_nodes.size())));
        return;
    }
    if (!node) {
        m_title->clear();
        return;
    }
    // The tag without its first four characters is shown, so "TfrxMemoView" appears as "MemoView".
    m_title->setText(QStringLiteral("%1: %2").arg(node->name(), node->tag.mid(4)));
    QHash<QString, QTreeWidgetItem*> categories;
    for (const PropDef& def : propertiesFor(*node)) {
        // The reference into the hash creates each category row on its first use. Categories
        // therefore appear in the order of their first definition, and later definitions join the
        // existing row.
        QTreeWidgetItem*& cat = categories[def.category];
        if (!cat) {
            cat = new QTreeWidgetItem(m_tree, {def.category});
            QFont f = cat->font(0);
            f.setBold(true);
            cat->setFont(0, f);
            cat->setFirstColumnSpanned(true);
            cat->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(cat, {def.label});
        // The attribute name is kept on the row, under Qt::UserRole and in the tooltip.
        item->setData(0, Qt::UserRole, def.name);
        item->setToolTip(0, def.name);
        m_tree->setItemWidget(item, 1, editorFor(def, node));
    }
    // Captions get the width their language needs; where the values then
    // lack room, the tree scrolls sideways rather than cutting either.
    m_tree->resizeColumnToContents(0);
    m_tree->setColumnWidth(0, qMax(150, m_tree->columnWidth(0)));
    m_tree->verticalScrollBar()->setValue(scroll);
}

QWidget* PropertyEditor::editorFor(const PropDef& def, FrNode* node)
{
    // Font definitions name a prefix rather than one attribute, so they have no single value.
    // Their editor reads the Font.* attributes itself.
    const QString value = def.type == PropType::Font ? QString() : report::attrOrDefault(*node, def.name);
    // Dots are replaced so the widget can be found by object name. For example, "Frame.Width"
    // becomes "prop_Frame_Width".
    const QString objectName = QStringLiteral("prop_") + QString(def.name).replace(u'.', u'_');
    switch (def.type) {
    case PropType::Px:
    case PropType::Mm:
    case PropType::Number: {
        auto* spin = new QDoubleSpinBox;
        spin->setObjectName(objectName);
        spin->setFrame(false);
        spin->setRange(-100000, 100000);
        // Without keyboard tracking, the value settles only when editing finishes, so typing
        // produces one change and not one per keystroke.
        spin->setKeyboardTracking(false);
        const double stored = report::numberOrDefault(*node, def.name);
        // These properties are counts, so they are shown without decimals.
        const bool whole = def.name == u"Columns" || def.name == u"RowCount" || def.name == u"Curve" ||
                           def.name.endsWith(u"QuietZone");
        spin->setDecimals(whole ? 0 : 2);
        spin->setValue(def.type == PropType::Px ? stored / kPixelsPerMm : stored);
        connect(spin, &QDoubleSpinBox::editingFinished, this, [=, this] {
            const double v = spin->value();
            const double now = def.type == PropType::Px ? stored / kPixelsPerMm : stored;
            // Leaving the box without a real change would otherwise add an undo step. The
            // tolerance of half the last shown decimal absorbs rounding from the millimetre
            // conversion.
            if (std::abs(v - now) < 0.005)
                return;
            commit(node, def.name,
                   def.type == PropType::Px ? m_doc->formatNumber(v * kPixelsPerMm, node->attr(def.name))
                                            : m_doc->formatNumber(v, node->attr(def.name)));
        });
        return spin;
    }
    case PropType::Bool: {
        auto* box = new QCheckBox;
        box->setObjectName(objectName);
        // Both "True" in any letter case and "1" count as checked. Writing always stores "True" or
        // "False".
        box->setChecked(value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || value == u"1");
        connect(box, &QCheckBox::toggled, this, [=, this](bool on) {
            commit(node, def.name, on ? QStringLiteral("True") : QStringLiteral("False"));
        });
        return box;
    }
    case PropType::Choice:
    case PropType::DataSet: {
        auto* combo = new QComboBox;
        combo->setObjectName(objectName);
        combo->setFrame(false);
        if (def.type == PropType::DataSet) {
            // The empty entry stands for no data set.
            combo->addItem(tr("(keine)"), QString());
            for (const QString& ds : m_dataSets)
                combo->addItem(ds, ds);
            // The current data set is read from DataSetName if present, otherwise from DataSet.
            const QString cur =
                node->has(u"DataSetName") ? node->attr(u"DataSetName") : node->attr(u"DataSet");
            // A data set that is not in the known list is added, so showing the combo does not
            // lose the current setting.
            if (!cur.isEmpty() && combo->findData(cur) < 0)
                combo->addItem(cur, cur);
            combo->setCurrentIndex(qMax(0, combo->findData(cur)));
        } else {
            for (int i = 0; i < def.values.size(); ++i)
                combo->addItem(def.labels.value(i, def.values[i]), def.values[i]);
            int at = combo->findData(value);
            // An unknown stored value is added as its own entry rather than being shown as the
            // first choice. An empty value selects the first entry.
            if (at < 0 && !value.isEmpty()) {
                combo->addItem(value, value);
                at = combo->count() - 1;
            }
            combo->setCurrentIndex(qMax(0, at));
        }
        // activated fires only on user choices, so setting the initial index above commits
        // nothing.
        connect(combo, &QComboBox::activated, this, [=, this](int index) {
            const QString v = combo->itemData(index).toString();
            if (def.type == PropType::DataSet) {
                // Both data-set attributes and the data-set list entry are changed inside one
                // macro, so undo reverts them together.
                m_doc->beginMacro(tr("Datenquelle ändern"));
                m_doc->change(node, {{QStringLiteral("DataSet"), v}, {QStringLiteral("DataSetName"), v}},
                              tr("Datenquelle ändern"));
                if (!v.isEmpty())
                    m_doc->ensureDataSetListed(v);
                m_doc->endMacro();
            } else {
                commit(node, def.name, v);
            }
        });
        return combo;
    }
    case PropType::Color: {
        auto* button = new QPushButton;
        button->setObjectName(objectName);
        bool none = false;
        // An empty attribute parses as 0 and shows as black.
        const QColor c = toQColor(value.toLongLong(), &none);
        button->setText(none ? tr("keine") : c.name());
        if (!none)
            button->setStyleSheet(
                QStringLiteral("text-align:left; border-left: 14px solid %1;").arg(c.name()));
        connect(button, &QPushButton::clicked, this, [=, this] {
            const QColor chosen = QColorDialog::getColor(c, this, tr("Farbe wählen"));
            if (chosen.isValid())
                commit(node, def.name, QString::number(fromQColor(chosen)));
        });
        return button;
    }
    case PropType::Font: {
        // The button text shows the current Font.* attributes, for example "Arial, 10 pt, fett".
        auto* button = new QPushButton(fontSummary(*node));
        button->setObjectName(objectName);
        connect(button, &QPushButton::clicked, this, [=, this] {
            QFont f(report::attrOrDefault(*node, u"Font.Name"));
            f.setPointSizeF(std::abs(report::numberOrDefault(*node, u"Font.Height")) * 72 / 96);
            const int style = int(report::numberOrDefault(*node, u"Font.Style"));
            f.setBold(style & 1);
            f.setItalic(style & 2);
            f.setUnderline(style & 4);
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, f, this, tr("Schrift"));
            if (!ok)
                return;
            // The chosen size is stored back as a negative pixel height: 10 pt gives
            // -round(13.33), which is -13.
            const int height = -int(std::lround(chosen.pointSizeF() * 96 / 72));
            const int newStyle =
                (chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) | (chosen.underline() ? 4 : 0);
            // The three font attributes and ParentFont set to False are written in one change.
            m_doc->change(node,
                          {{QStringLiteral("Font.Name"), chosen.family()},
                           {QStringLiteral("Font.Height"), QString::number(height)},
                           {QStringLiteral("Font.Style"), QString::number(newStyle)},
                           {QStringLiteral("ParentFont"), QStringLiteral("False")}},
                          tr("Schrift ändern"));
        });
        return button;
    }
    case PropType::Picture: {
        auto* button =
            new QPushButton(node->has(u"Picture.PropData") ? tr("Bild ersetzen...") : tr("Bild laden..."));
        button->setObjectName(objectName);
        connect(button, &QPushButton::clicked, this, [=, this] {
            const QString path = QFileDialog::getOpenFileName(this, tr("Bild laden"), QString(),
                                                              tr("Bilder (*.png *.jpg *.jpeg *.bmp)"));
            if (path.isEmpty())
                return;
            QFile f(path);
            // A cancelled dialog or an unreadable file leaves the node unchanged.
            if (!f.open(QIODevice::ReadOnly))
                return;
            QString cls;
            commit(node, QStringLiteral("Picture.PropData"), pictureClassPayload(f.readAll(), &cls));
        });
        return button;
    }
    case PropType::RichText:
    case PropType::MultiLine:
    case PropType::Expression:
    case PropType::Text:
        break;
    }
    // Text-like properties: a line edit, with "..." for the editors.
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setFrame(false);
    QString shown = value;
    // HexData is shown as the text it encodes and re-encoded by hexUtf16 when stored.
    if (def.name == u"HexData")
        shown = hexToText16(value);
    // Rich text cannot be edited inline. The field shows a placeholder only when the hex PropData
    // contains an RTF start, and editing goes through the "..." button.
    if (def.type == PropType::RichText) {
        const QByteArray raw = QByteArray::fromHex(node->attr(u"PropData").toLatin1());
        const int at = int(raw.indexOf("{\\rtf"));
        shown = at >= 0 ? tr("(formatierter Text)") : QString();
        edit->setReadOnly(true);
    }
    // Line breaks are shown as ¶ so a memo fits on one line. They are turned back into CRLF before
    // storing.
    if (def.type == PropType::MultiLine)
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("¶"));
    edit->setText(shown);
    edit->setCursorPosition(0);
    h->addWidget(edit);
    // This lambda is shared by the inline field and the "..." editor, so both encode the value the
    // same way.
    auto store = [=, this](const QString& text) {
        if (def.name == u"HexData")
            commit(node, def.name, hexUtf16(text));
        else if (def.type == PropType::RichText)
            commit(node, def.name, richPropData(plainToRtf(text)));
        else
            commit(node, def.name, text);
    };
    if (def.type != PropType::RichText)
        connect(edit, &QLineEdit::editingFinished, this, [=] {
            QString t = edit->text();
            if (def.type == PropType::MultiLine)
                t.replace(QStringLiteral("¶"), QStringLiteral("\r\n"));
            // The edited text is compared with the value as shown when the widget was built, so a
            // focus change without an edit commits nothing.
            if (t != (def.name == u"HexData" ? hexToText16(value) : value))
                store(t);
        });
    if (def.type == PropType::MultiLine || def.type == PropType::Expression ||
        def.type == PropType::RichText) {
        auto* more = new QPushButton(QStringLiteral("..."));
        more->setObjectName(objectName + QStringLiteral("_edit"));
        more->setFixedWidth(24);
        h->addWidget(more);
        connect(more, &QPushButton::clicked, this, [=, this] {
            // For bar-code elements, the "..." button of every text-like property opens the
            // bar-code editor, if one is set.
            if ((node->tag == u"TfrxBarCodeView" || node->tag == u"TfrxBarcode2DView") && editBarcode) {
                editBarcode(node);
                return;
            }
            // The rich-text editor starts from the plain text of the stored RTF. Every other
            // editor starts from the stored value.
            QString text = def.type == PropType::RichText ? QString() : value;
            if (def.type == PropType::RichText) {
                const QByteArray raw = QByteArray::fromHex(node->attr(u"PropData").toLatin1());
                const int at = int(raw.indexOf("{\\rtf"));
                if (at >= 0)
                    text = report::render::richPlainText(QString::fromLatin1(raw.mid(at)));
            }
            // wholeText is true for memo and rich text and false for expressions. Nothing is
            // stored when no editor is set or when it returns false.
            if (editExpression && editExpression(&text, def.type != PropType::Expression))
                store(text);
        });
    }
    return box;
}

} // namespace tlp::designer
