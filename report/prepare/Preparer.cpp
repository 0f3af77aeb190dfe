#include "report/prepare/Preparer.h"

#include "report/expr/Formats.h"
#include "report/model/Defaults.h"
#include "report/model/PropData.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cmath>

namespace tlp::report {

namespace {

enum class ObjKind { Memo, Barcode, Barcode2D, Picture, Plain, Skipped };

ObjKind kindOf(QStringView tag)
{
    if (tag == u"TfrxMemoView" || tag == u"TfrxSysMemoView")
        return ObjKind::Memo;
    if (tag == u"TfrxBarCodeView")
        return ObjKind::Barcode;
    if (tag == u"TfrxBarcode2DView")
        return ObjKind::Barcode2D;
    if (tag == u"TfrxPictureView")
        return ObjKind::Picture;
    if (tag == u"TfrxLineView" || tag == u"TfrxShapeView" || tag == u"TfrxGradientView" || tag == u"TfrxRichView")
        return ObjKind::Plain;
    return ObjKind::Skipped;
}

bool hasEffectiveScript(const FrNode& root)
{
    QString s = root.attr(u"ScriptText.Text");
    static const QRegularExpression comments(QStringLiteral(R"(\{[^}]*\}|//[^\n]*|\(\*.*?\*\))"),
                                             QRegularExpression::DotMatchesEverythingOption);
    s.remove(comments);
    s = s.simplified().toLower();
    s.remove(u' ');
    return !s.isEmpty() && s != u"beginend." && s != u"{}";
}

bool hasEventHandlers(const FrNode& n)
{
    for (const FrAttr& a : n.attrs)
        if (a.name.startsWith(u"On") && a.name.size() > 2 && a.name[2].isUpper() && !a.value.trimmed().isEmpty())
            return true;
    for (const auto& c : n.children)
        if (hasEventHandlers(*c))
            return true;
    return false;
}

QString hexUtf16ToText(const QString& hex)
{
    QByteArray bin;
    if (!decodeHex(hex, &bin) || bin.size() % 2)
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bin.constData()), bin.size() / 2);
}

} // namespace

struct Preparer::Compiled
{
    const FrNode* node = nullptr;
    ObjKind kind = ObjKind::Plain;
    QRectF rectPx;
    TextTemplate text;
    bool textHasExpr = false;
    QString plainText;
    Expression expression;       // bar codes
    Expression highlight;
    int fieldBinding = -1, fieldIndex = -1;  // DataField
    bool stretch = false, maxHeight = false, dontShift = false;
    bool hideZeros = false;
    QString formatKind, formatStr;
    QList<QPair<QString, QString>> itemFormats;  // <Formats> items
    NumberSeparators separators;
};

struct Preparer::BandInfo
{
    const BandNode* band = nullptr;
    const FrNode* node = nullptr;
    double heightPx = 0;
    double leftPx = 0;
    bool stretched = false;
    std::vector<Compiled> objects;
    int binding = -1;          // data bands: the data set
    bool unknownDataSet = false;
    int rowCount = 0;
    int columns = 1;
    double columnWidthPx = 0, columnGapPx = 0;
    Expression filter;
    Expression condition;      // group headers
    QVariant lastCondition;
    bool compiled = false;
};

Preparer::Preparer(std::shared_ptr<const Template> tmpl, const PrepareContext& context, int totalPages)
    : m_tmpl(std::move(tmpl)), m_context(context), m_totalPages(totalPages)
{
    m_now = context.now.isValid() ? context.now : QDateTime::currentDateTime();
    for (const TemplateVariable& v : m_tmpl->variables())
        if (!v.isCategory())
            m_variableSource.insert(v.name.toLower(), v.value);
}

Preparer::~Preparer() = default;

void Preparer::problem(const QString& message)
{
    if (m_problems.size() >= 50 || m_problems.contains(message))
        return;
    m_problems.insert(message);
    if (m_out)
        m_out->notes.append(message);
}

ReportDataSet* Preparer::findDataSet(const QString& nameIn) const
{
    QString name = nameIn.trimmed();
    for (ReportDataSet* ds : m_context.dataSets)
        if (ds && ds->userName().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
    // A host component name: map it through the template's list.
    for (const TemplateDataSet& t : m_tmpl->dataSets())
        if (t.dataSet.compare(name, Qt::CaseInsensitive) == 0 && !t.dataSetName.isEmpty()
            && t.dataSetName.compare(name, Qt::CaseInsensitive) != 0)
            return findDataSet(t.dataSetName);
    return nullptr;
}

int Preparer::bindingFor(const QString& name)
{
    ReportDataSet* ds = findDataSet(name);
    if (!ds)
        return -1;
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (m_bindings[i].dataSet == ds)
            return int(i);
    m_bindings.push_back(Binding{ds, {}, {}, false});
    return int(m_bindings.size() - 1);
}

bool Preparer::bindField(const QString& dataSet, const QString& fieldName, int* binding, int* index)
{
    const int b = bindingFor(dataSet);
    if (b < 0)
        return false;
    const int i = m_bindings[b].dataSet->fieldIndex(fieldName);
    if (i < 0)
        return false;
    if (!m_bindings[b].used.contains(i))
        m_bindings[b].used.append(i);
    *binding = b;
    *index = i;
    return true;
}

int Preparer::addAggregate(ExprNode* node)
{
    Aggregate a;
    a.node = node;
    a.container = m_compilingBand;
    m_aggregates.push_back(a);
    return int(m_aggregates.size() - 1);
}

QVariant Preparer::field(int binding, int index)
{
    Binding& b = m_bindings[binding];
    if (b.useSaved)
        return b.saved.value(index);
    if (b.dataSet->eof())
        return {};
    return b.dataSet->valueAt(index);
}

QVariant Preparer::variable(const QString& name, bool* found)
{
    *found = true;
    const QString key = name.toLower();
    if (key == u"page#" || key == u"page")
        return m_pageNo;
    if (key == u"totalpages#" || key == u"totalpages")
        return m_totalPages > 0 ? m_totalPages : m_pageNo;
    if (key == u"line#" || key == u"line")
        return m_line;
    if (key == u"date")
        return m_now.date();
    if (key == u"time")
        return m_now.time();
    if (key == u"now")
        return m_now;
    const auto src = m_variableSource.constFind(key);
    if (src != m_variableSource.constEnd() && !src->trimmed().isEmpty()) {
        if (m_variableDepth > 16) {
            problem(QStringLiteral("Variable \"%1\" verweist auf sich selbst").arg(name));
            return {};
        }
        auto& cached = m_variableCache[key];
        if (!cached)
            cached = std::make_shared<Expression>(Expression::compile(*src, this));
        ++m_variableDepth;
        const QVariant v = cached->evaluate(*this);
        --m_variableDepth;
        return v;
    }
    if (m_context.getValue) {
        const QVariant v = m_context.getValue(name);
        if (v.isValid())
            return v;
    }
    if (src != m_variableSource.constEnd())
        return QString();  // defined without a value
    *found = false;
    return {};
}

QVariant Preparer::aggregate(int id)
{
    const Aggregate& a = m_aggregates[size_t(id)];
    const QString& f = a.node->name;
    if (f == u"COUNT")
        return a.count;
    if (f == u"AVG")
        return a.count ? a.sum / double(a.count) : 0.0;
    if (f == u"MIN")
        return a.min;
    if (f == u"MAX")
        return a.max;
    if (std::floor(a.sum) == a.sum && std::fabs(a.sum) < 1e15)
        return qlonglong(a.sum);
    return a.sum;
}

// ---- compiling ----------------------------------------------------------------

Preparer::BandInfo* Preparer::info(const BandNode* band)
{
    auto& slot = m_bands[band];
    if (!slot) {
        slot = std::make_unique<BandInfo>();
        slot->band = band;
        slot->node = band->node;
        compileBand(*slot);
    }
    return slot.get();
}

void Preparer::compileBand(BandInfo& bi)
{
    const FrNode& n = *bi.node;
    m_compilingBand = &bi;
    bi.heightPx = n.number(u"Height");
    bi.leftPx = n.number(u"Left");
    bi.stretched = n.boolean(u"Stretched", false);
    if (isDataBandTag(n.tag)) {
        QString dsName = n.attr(u"DataSetName");
        if (dsName.isEmpty())
            dsName = n.attr(u"DataSet");
        if (!dsName.isEmpty()) {
            bi.binding = bindingFor(dsName);
            if (bi.binding < 0) {
                bi.unknownDataSet = true;
                problem(QStringLiteral("Datenquelle \"%1\" steht nicht zur Verfügung; Band \"%2\" bleibt leer")
                            .arg(dsName, n.name()));
            }
        }
        bi.rowCount = n.integer(u"RowCount", 0);
        bi.columns = qMax(1, n.integer(u"Columns", 1));
        bi.columnWidthPx = n.number(u"ColumnWidth");
        bi.columnGapPx = n.number(u"ColumnGap");
        if (n.has(u"Filter") && !n.attr(u"Filter").trimmed().isEmpty())
            bi.filter = Expression::compile(n.attr(u"Filter"), this);
    }
    if (n.tag == u"TfrxGroupHeader") {
        QString cond = n.attr(u"Condition");
        // A bare DS."Field" condition is an expression too.
        bi.condition = Expression::compile(cond, this);
    }
    for (const auto& c : n.children) {
        if (c->tag == u"Formats" || c->tag == u"item" || isBandTag(c->tag))
            continue;
        const ObjKind kind = kindOf(c->tag);
        if (kind == ObjKind::Skipped) {
            problem(QStringLiteral("Objekt \"%1\" (%2) wird nicht gedruckt").arg(c->name(), c->tag));
            continue;
        }
        if (!c->boolean(u"Visible", true))
            continue;
        Compiled o;
        o.node = c.get();
        o.kind = kind;
        o.rectPx = QRectF(c->number(u"Left"), c->number(u"Top"), c->number(u"Width"), c->number(u"Height"));
        const QString dsName = c->has(u"DataSetName") ? c->attr(u"DataSetName") : c->attr(u"DataSet");
        if (c->has(u"DataField") && !c->attr(u"DataField").isEmpty() && !dsName.isEmpty()) {
            int b = -1, i = -1;
            if (bindField(dsName, c->attr(u"DataField"), &b, &i)) {
                o.fieldBinding = b;
                o.fieldIndex = i;
            }
        }
        if (kind == ObjKind::Memo) {
            const QString text = c->has(u"Text") ? c->attr(u"Text") : c->attr(u"Memo.Text");
            if (c->boolean(u"AllowExpressions", true)) {
                o.text = TextTemplate::compile(text, attrOrDefault(*c, u"ExpressionDelimiters"), this);
                o.textHasExpr = o.text.hasExpressions();
                for (const QString& e : o.text.errors())
                    problem(QStringLiteral("%1: %2").arg(c->name(), e));
                if (o.text.usesVariable(u"TotalPages#") || o.text.usesVariable(u"TotalPages"))
                    m_usesTotalPages = true;
            }
            o.plainText = text;
            const QString mode = c->attr(u"StretchMode");
            o.stretch = mode == u"smActualHeight" || mode == u"smMaxHeight";
            o.maxHeight = mode == u"smMaxHeight";
            o.hideZeros = c->boolean(u"HideZeros", false);
            o.formatKind = c->attr(u"DisplayFormat.Kind");
            o.formatStr = c->attr(u"DisplayFormat.FormatStr");
            o.separators = NumberSeparators::of(m_context.locale);
            if (c->has(u"DisplayFormat.DecimalSeparator") && !c->attr(u"DisplayFormat.DecimalSeparator").isEmpty())
                o.separators.decimal = c->attr(u"DisplayFormat.DecimalSeparator")[0];
            if (c->has(u"DisplayFormat.ThousandSeparator"))
                o.separators.thousands = c->attr(u"DisplayFormat.ThousandSeparator").isEmpty()
                                             ? QChar()
                                             : c->attr(u"DisplayFormat.ThousandSeparator")[0];
            if (const FrNode* formats = c->child(u"Formats"))
                for (const auto& item : formats->children)
                    o.itemFormats.append({item->attr(u"Kind"), item->attr(u"FormatStr")});
        } else if (kind == ObjKind::Barcode || kind == ObjKind::Barcode2D) {
            if (c->has(u"Expression") && !c->attr(u"Expression").trimmed().isEmpty()) {
                o.expression = Expression::compile(c->attr(u"Expression"), this);
                if (!o.expression.isValid())
                    problem(QStringLiteral("%1: %2").arg(c->name(), o.expression.error()));
            }
            o.plainText = c->attr(u"Text");
            if (kind == ObjKind::Barcode2D && c->has(u"HexData"))
                o.plainText = hexUtf16ToText(c->attr(u"HexData"));
        }
        o.dontShift = c->attr(u"ShiftMode") == u"smDontShift";
        if (c->has(u"Highlight.Condition") && !c->attr(u"Highlight.Condition").trimmed().isEmpty())
            o.highlight = Expression::compile(c->attr(u"Highlight.Condition"), this);
        bi.objects.push_back(std::move(o));
    }
    bi.compiled = true;
    m_compilingBand = nullptr;
}

// ---- evaluating objects ---------------------------------------------------------

QString Preparer::evaluateMemo(const Compiled& c, PreparedItem& item)
{
    const QLocale loc = m_context.locale;
    auto format = [&](int index, const TextPart& part, const QVariant& v) -> QString {
        if (c.hideZeros && isNumeric(v) && v.toDouble() == 0)
            return {};
        QString kind = part.formatKind, fmt = part.formatStr;
        if (kind.isEmpty() && index < c.itemFormats.size() && !c.itemFormats[index].first.isEmpty()) {
            kind = c.itemFormats[index].first;
            fmt = c.itemFormats[index].second;
        }
        if (kind.isEmpty()) {
            kind = c.formatKind;
            fmt = c.formatStr;
        }
        if (kind.isEmpty() || kind == u"fkText")
            return displayText(v, loc);
        return applyDisplayFormat(kind, fmt, v, loc, c.separators);
    };
    Q_UNUSED(item);
    if (c.textHasExpr)
        return c.text.evaluate(*this, format);
    if (c.plainText.isEmpty() && c.fieldBinding >= 0)
        return format(0, TextPart(), field(c.fieldBinding, c.fieldIndex));
    return c.plainText;
}

namespace {

double measureTextHeightPx(const FrNode& node, const QString& text, double widthPx)
{
    const double pixel = std::fabs(numberOrDefault(node, u"Font.Height"));
    const double gapY = numberOrDefault(node, u"GapY");
    const double gapX = numberOrDefault(node, u"GapX");
    if (text.isEmpty())
        return 0;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Without a font system: a line per text line at 1.2 x the font height.
        return (text.count(u'\n') + 1) * pixel * 1.2 + 2 * gapY;
    }
    QFont font(attrOrDefault(node, u"Font.Name"));
    font.setPixelSize(qMax(1, int(std::lround(pixel))));
    const int style = int(numberOrDefault(node, u"Font.Style"));
    font.setBold(style & 1);
    font.setItalic(style & 2);
    QFontMetricsF fm(font);
    const bool wrap = booleanOrDefault(node, u"WordWrap");
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRectF r = fm.boundingRect(QRectF(0, 0, qMax(1.0, widthPx - 2 * gapX), 1e7),
                                     wrap ? Qt::TextWordWrap : 0, t);
    return r.height() + 2 * gapY;
}

} // namespace

void Preparer::placeObjects(BandInfo& bi, double x, double y, QList<PreparedItem>* out, double* height)
{
    double bandPx = bi.heightPx;
    struct Grow
    {
        double bottom;
        double delta;
    };
    QList<Grow> grows;
    const qsizetype firstItem = out->size();
    for (const Compiled& c : bi.objects) {
        PreparedItem item;
        item.object = c.node;
        QRectF r = c.rectPx;
        switch (c.kind) {
        case ObjKind::Memo:
            item.text = evaluateMemo(c, item);
            if (c.stretch && bi.stretched) {
                const double h = measureTextHeightPx(*c.node, item.text, r.width());
                if (h > r.height()) {
                    grows.append({r.bottom(), h - r.height()});
                    r.setHeight(h);
                }
            }
            break;
        case ObjKind::Barcode:
        case ObjKind::Barcode2D:
            if (c.fieldBinding >= 0)
                item.text = displayText(field(c.fieldBinding, c.fieldIndex), m_context.locale);
            else if (!c.expression.isEmpty())
                item.text = displayText(c.expression.evaluate(*this), m_context.locale);
            else
                item.text = c.plainText;
            break;
        case ObjKind::Picture:
            if (c.fieldBinding >= 0) {
                const QVariant v = field(c.fieldBinding, c.fieldIndex);
                item.blob = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            }
            break;
        default:
            break;
        }
        if (c.highlight.isValid() && !c.highlight.isEmpty() && toBool(c.highlight.evaluate(*this))) {
            const FrNode& n = *c.node;
            const bool font = booleanOrDefault(n, u"Highlight.ApplyFont");
            const bool fill = booleanOrDefault(n, u"Highlight.ApplyFill");
            const bool frame = booleanOrDefault(n, u"Highlight.ApplyFrame");
            for (const FrAttr& a : n.attrs) {
                if (!a.name.startsWith(u"Highlight.") || a.name == u"Highlight.Condition"
                    || a.name.startsWith(u"Highlight.Apply"))
                    continue;
                const QString target = a.name.mid(10);
                if (target.startsWith(u"Font.") && !font)
                    continue;
                if ((target.startsWith(u"Fill.") || target == u"Color") && !fill)
                    continue;
                if (target.startsWith(u"Frame.") && !frame && !n.has(u"Highlight.ApplyFrame"))
                    continue;
                item.overrides.insert(target, a.value);
                if (target == u"Fill.BackColor")
                    item.overrides.insert(QStringLiteral("Color"), a.value);
                if (target == u"Color")
                    item.overrides.insert(QStringLiteral("Fill.BackColor"), a.value);
            }
            if (item.overrides.contains(QStringLiteral("Font.Color")) || item.overrides.contains(QStringLiteral("Font.Style")))
                item.overrides.insert(QStringLiteral("ParentFont"), QStringLiteral("False"));
        }
        item.rect = r;  // px, relative to the band for now
        out->append(item);
    }
    // Objects below a grown one move down with it.
    if (!grows.isEmpty()) {
        for (qsizetype i = firstItem; i < out->size(); ++i) {
            PreparedItem& it = (*out)[i];
            const Compiled& c = bi.objects[size_t(i - firstItem)];
            if (c.dontShift)
                continue;
            double shift = 0;
            for (const Grow& g : grows)
                if (c.rectPx.top() >= g.bottom - 0.01)
                    shift = qMax(shift, g.delta);
            it.rect.translate(0, shift);
            bandPx = qMax(bandPx, it.rect.bottom());
        }
        for (qsizetype i = firstItem; i < out->size(); ++i)
            if (bi.objects[size_t(i - firstItem)].maxHeight)
                (*out)[i].rect.setBottom(bandPx);
    }
    // px relative to the band -> mm on the paper.
    for (qsizetype i = firstItem; i < out->size(); ++i) {
        QRectF& r = (*out)[i].rect;
        r = QRectF(x + pxToMm(bi.leftPx + r.left()), y + pxToMm(r.top()), pxToMm(r.width()), pxToMm(r.height()));
    }
    *height = pxToMm(bandPx);
}

// ---- layout --------------------------------------------------------------------

void Preparer::startPageSequence(const FrNode& page, const BandTree& tree)
{
    m_page = &page;
    m_tree = &tree;
    const double w = numberOrDefault(page, u"PaperWidth");
    const double h = numberOrDefault(page, u"PaperHeight");
    m_paper = QSizeF(w > 0 ? w : 210, h > 0 ? h : 297);
    m_landscape = page.attr(u"Orientation") == u"poLandscape";
    m_left = numberOrDefault(page, u"LeftMargin");
    m_top = numberOrDefault(page, u"TopMargin");
    m_right = m_paper.width() - numberOrDefault(page, u"RightMargin");
    m_bottom = m_paper.height() - numberOrDefault(page, u"BottomMargin");
    if (m_right <= m_left || m_bottom <= m_top) {
        problem(QStringLiteral("Ränder der Seite \"%1\" sind größer als das Papier").arg(page.name()));
        m_left = m_top = 0;
        m_right = m_paper.width();
        m_bottom = m_paper.height();
    }
    m_columnX.clear();
    const int cols = page.integer(u"Columns", 1);
    m_columnWidth = page.number(u"ColumnWidth");
    if (cols > 1) {
        const QStringList pos = page.attr(u"ColumnPositions.Text").split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                        Qt::SkipEmptyParts);
        for (int i = 0; i < cols; ++i) {
            bool ok = false;
            QString p = i < pos.size() ? pos[i].trimmed() : QString();
            p.replace(u',', u'.');
            const double v = p.toDouble(&ok);
            m_columnX.append(ok ? v : i * m_columnWidth);
        }
    } else {
        m_columnX.append(0);
    }
}

void Preparer::newPage()
{
    finishPage();
    PreparedPage page;
    page.paperSize = m_paper;
    page.landscape = m_landscape;
    page.page = m_page;
    m_out->pages.append(page);
    ++m_pageNo;
    m_pageOpen = true;
    m_column = 0;
    m_y = m_top;
    // Objects on the page itself.
    if (m_pageObjects) {
        double h = 0;
        placeObjects(*m_pageObjects, m_left, m_top, &m_out->pages.last().items, &h);
    }
    if (m_titleFirst) {
        // The report title comes before the page header on the first page.
        BandNode* title = m_titleFirst;
        m_titleFirst = nullptr;
        printBand(info(title));
    }
    if (m_tree->pageHeader) {
        BandInfo* ph = info(m_tree->pageHeader);
        if (m_pageNo > 1 || ph->node->boolean(u"PrintOnFirstPage", true))
            printBand(ph);
    }
    for (BandNode* h : m_reprintHeaders)
        printBand(info(h));
    m_columnTop = m_y;
    if (m_tree->columnHeader)
        printBand(info(m_tree->columnHeader));
    m_pageEmpty = true;
}

void Preparer::finishPage()
{
    if (!m_pageOpen)
        return;
    m_pageOpen = false;
    if (m_tree->columnFooter) {
        BandInfo* cf = info(m_tree->columnFooter);
        const double saved = m_y;
        printBand(cf);
        m_y = saved;
    }
    if (m_tree->pageFooter) {
        BandInfo* pf = info(m_tree->pageFooter);
        const double h = pxToMm(pf->heightPx);
        m_y = m_bottom - h;
        printBand(pf);
    }
    if (m_tree->overlay) {
        BandInfo* ov = info(m_tree->overlay);
        m_y = m_top + pxToMm(ov->node->number(u"Top"));
        printBand(ov);
    }
}

bool Preparer::fits(double heightMm) const
{
    double limit = m_bottom;
    if (m_tree->pageFooter)
        limit -= pxToMm(m_bands.count(m_tree->pageFooter) ? m_bands.at(m_tree->pageFooter)->heightPx
                                                          : m_tree->pageFooter->node->number(u"Height"));
    if (m_tree->columnFooter)
        limit -= pxToMm(m_tree->columnFooter->node->number(u"Height"));
    return m_y + heightMm <= limit + 0.01;
}

void Preparer::breakColumnOrPage()
{
    if (m_column + 1 < m_columnX.size()) {
        if (m_tree->columnFooter) {
            const double saved = m_y;
            printBand(info(m_tree->columnFooter));
            m_y = saved;
        }
        ++m_column;
        m_y = m_columnTop;
        if (m_tree->columnHeader)
            printBand(info(m_tree->columnHeader));
        m_pageEmpty = true;
        return;
    }
    newPage();
}

void Preparer::printBand(BandInfo* bi, double xOffsetMm, bool advance, double* usedHeight)
{
    const FrNode& n = *bi->node;
    const bool pageBand = n.tag == u"TfrxPageHeader" || n.tag == u"TfrxPageFooter" || n.tag == u"TfrxOverlay"
                          || n.tag == u"TfrxColumnHeader" || n.tag == u"TfrxColumnFooter";
    if (!n.boolean(u"Visible", true)) {
        if (bi->band && bi->band->child && bi->band->child->node->boolean(u"PrintChildIfInvisible", false))
            printBand(info(bi->band->child), xOffsetMm, advance, usedHeight);
        return;
    }
    if (!pageBand && n.boolean(u"StartNewPage", false) && !m_pageEmpty)
        newPage();
    const double x = m_left + m_columnX.value(m_column) + xOffsetMm;
    QList<PreparedItem> items;
    double h = 0;
    placeObjects(*bi, x, m_y, &items, &h);
    if (!pageBand && !fits(h) && !m_pageEmpty) {
        breakColumnOrPage();
        items.clear();
        const double nx = m_left + m_columnX.value(m_column) + xOffsetMm;
        placeObjects(*bi, nx, m_y, &items, &h);
    }
    m_out->pages.last().items.append(items);
    if (usedHeight)
        *usedHeight = h;
    if (advance)
        m_y += h;
    if (!pageBand)
        m_pageEmpty = false;
    resetAggregatesOf(bi);
    if (bi->band && bi->band->child && m_childDepth < 16) {
        ++m_childDepth;  // child bands naming each other in a ring stop here
        printBand(info(bi->band->child), xOffsetMm, advance, nullptr);
        --m_childDepth;
    }
}

void Preparer::resetAggregatesOf(BandInfo* container)
{
    for (Aggregate& a : m_aggregates)
        if (a.container == container) {
            a.sum = 0;
            a.count = 0;
            a.min = a.max = QVariant();
        }
}

void Preparer::accumulate(BandInfo* dataBand)
{
    for (Aggregate& a : m_aggregates) {
        if (a.over != dataBand)
            continue;
        if (a.node->args.empty()) {
            ++a.count;
            continue;
        }
        const QVariant v = evaluateNode(*a.node->args[0], *this);
        if (!v.isValid() || v.isNull())
            continue;
        ++a.count;
        a.sum += toNumber(v);
        if (!a.min.isValid() || toNumber(v) < toNumber(a.min))
            a.min = v;
        if (!a.max.isValid() || toNumber(v) > toNumber(a.max))
            a.max = v;
    }
}

bool Preparer::tick()
{
    ++m_rows;
    if (m_context.progress && m_context.progressEveryRows > 0 && m_rows % m_context.progressEveryRows == 0)
        if (!m_context.progress(int(m_out->pages.size())))
            m_cancelled = true;
    return !m_cancelled;
}

bool Preparer::runDataBand(BandNode* band)
{
    BandInfo* bi = info(band);
    if (bi->unknownDataSet)
        return true;
    ReportDataSet* ds = bi->binding >= 0 ? m_bindings[bi->binding].dataSet : nullptr;
    if (!ds && bi->rowCount <= 0)
        return true;
    if (ds)
        ds->first();
    QList<BandInfo*> groups;
    for (BandNode* g : band->groups)
        groups.append(info(g));
    int row = 0;
    bool headerDone = false;
    const int savedLine = m_line;
    m_line = 0;
    double columnRowHeight = 0;
    int columnIndex = 0;
    auto saveRow = [&]() {
        if (bi->binding < 0)
            return;
        Binding& b = m_bindings[bi->binding];
        b.saved.clear();
        for (int idx : b.used)
            b.saved.insert(idx, ds->valueAt(idx));
    };
    auto printGroupFooters = [&](int fromLevel) {
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = true;
        for (int g = int(groups.size()) - 1; g >= fromLevel; --g)
            if (band->groups[g]->groupFooter)
                printBand(info(band->groups[g]->groupFooter));
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = false;
    };
    auto finishColumns = [&]() {
        if (columnIndex > 0) {
            m_y += columnRowHeight;
            columnIndex = 0;
            columnRowHeight = 0;
        }
    };
    while (ds ? !ds->eof() : row < bi->rowCount) {
        if (!tick())
            return false;
        const bool accept = !bi->filter.isValid() || bi->filter.isEmpty() || toBool(bi->filter.evaluate(*this));
        bool skip = !accept;
        if (!skip && !band->details.isEmpty() && !band->node->boolean(u"PrintIfDetailEmpty", false)) {
            // A master whose details are all empty is left out. A detail
            // band without a data set and without a row count never prints
            // and does not count (templates keep such bands as leftovers).
            bool anyDetail = false;
            bool anyCounted = false;
            for (BandNode* d : band->details) {
                BandInfo* di = info(d);
                ReportDataSet* dds = di->binding >= 0 ? m_bindings[di->binding].dataSet : nullptr;
                if (!di->unknownDataSet && !dds && di->rowCount <= 0)
                    continue;
                anyCounted = true;
                if (di->unknownDataSet)
                    continue;
                if (!dds ? di->rowCount > 0 : (dds->first(), !dds->eof()))
                    anyDetail = true;
            }
            skip = anyCounted && !anyDetail;
        }
        if (!skip) {
            // Groups: find the outermost one whose condition changed.
            int changed = -1;
            QList<QVariant> values;
            for (int g = 0; g < groups.size(); ++g) {
                const QVariant v = groups[g]->condition.evaluate(*this);
                values.append(v);
                if (changed < 0 && (!headerDone || displayText(v, m_context.locale)
                                                       != displayText(groups[g]->lastCondition, m_context.locale)))
                    changed = g;
            }
            if (changed >= 0 && headerDone) {
                finishColumns();
                printGroupFooters(changed);
            }
            if (!headerDone) {
                if (band->header)
                    printBand(info(band->header));
                if (band->header && band->header->node->boolean(u"ReprintOnNewPage", false))
                    m_reprintHeaders.append(band->header);
                headerDone = true;
            }
            if (changed >= 0) {
                finishColumns();
                for (int g = changed; g < groups.size(); ++g) {
                    groups[g]->lastCondition = values[g];
                    printBand(groups[g]);
                }
            }
            ++m_line;
            accumulate(bi);
            if (bi->columns > 1) {
                // Label sheets: rows across, then down.
                const double colStep = pxToMm(bi->columnWidthPx + bi->columnGapPx);
                double h = 0;
                if (columnIndex == 0 && !fits(pxToMm(bi->heightPx)) && !m_pageEmpty)
                    breakColumnOrPage();
                printBand(bi, columnIndex * colStep, false, &h);
                columnRowHeight = qMax(columnRowHeight, h);
                if (++columnIndex >= bi->columns)
                    finishColumns();
            } else {
                const bool keep = band->node->boolean(u"KeepTogether", false) && !band->details.isEmpty();
                const qsizetype pagesBefore = m_out->pages.size();
                const qsizetype itemsBefore = m_out->pages.last().items.size();
                const int pageNoBefore = m_pageNo;
                const bool wasEmpty = m_pageEmpty;
                auto printRow = [&]() {
                    printBand(bi);
                    for (BandNode* d : band->details)
                        if (!runDataBand(d))
                            return false;
                    return true;
                };
                if (!printRow())
                    return false;
                if (keep && !wasEmpty && m_out->pages.size() > pagesBefore) {
                    // The row and its details broke across pages: print them
                    // again from the top of a new page.
                    while (m_out->pages.size() > pagesBefore)
                        m_out->pages.removeLast();
                    m_out->pages.last().items.resize(itemsBefore);
                    m_pageNo = pageNoBefore;
                    m_pageOpen = true;
                    newPage();
                    if (!printRow())
                        return false;
                }
            }
        }
        saveRow();
        ++row;
        if (ds)
            ds->next();
    }
    finishColumns();
    if (headerDone) {
        printGroupFooters(0);
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = true;
        if (band->footer)
            printBand(info(band->footer));
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = false;
        if (band->header)
            m_reprintHeaders.removeAll(band->header);
    }
    m_line = savedLine;
    return true;
}

// ---- the whole run ---------------------------------------------------------------

bool Preparer::run(PreparedReport* out, QString* error)
{
    m_out = out;
    out->source = m_tmpl;
    const FrNode* root = m_tmpl->reportRoot();
    if (!root) {
        if (error)
            *error = QStringLiteral("Die Vorlage ist leer");
        return false;
    }
    if (hasEffectiveScript(*root) || hasEventHandlers(*root))
        problem(QStringLiteral("Die Vorlage enthält Skript-Code; er wird nicht ausgeführt"));
    QList<const FrNode*> pages;
    for (const auto& c : root->children) {
        if (c->tag == u"TfrxReportPage")
            pages.append(c.get());
        else if (c->tag == u"TfrxDialogPage")
            problem(QStringLiteral("Dialogseite \"%1\" wird übergangen").arg(c->name()));
        else if (c->tag == u"TfrxDMPPage")
            problem(QStringLiteral("Nadeldruckerseite \"%1\" wird nicht gedruckt").arg(c->name()));
    }
    // Pages shown only inside subreports are not printed on their own.
    QSet<QString> subreportPages;
    std::function<void(const FrNode&)> findSub = [&](const FrNode& n) {
        if (n.tag == u"TfrxSubreport")
            subreportPages.insert(n.attr(u"Page"));
        for (const auto& c : n.children)
            findSub(*c);
    };
    findSub(*root);

    std::vector<std::unique_ptr<BandTree>> trees;
    for (const FrNode* page : pages) {
        if (subreportPages.contains(page->name()) || !page->boolean(u"Visible", true))
            continue;
        trees.push_back(std::make_unique<BandTree>(BandTree::build(*page)));
        const BandTree& tree = *trees.back();
        startPageSequence(*page, tree);
        // The page's own objects: a band without height (compileBand
        // passes over the bands among the page's children).
        m_pageObjects = nullptr;
        if (!tree.pageObjects.isEmpty()) {
            auto holder = std::make_unique<BandInfo>();
            holder->node = page;
            compileBand(*holder);
            holder->heightPx = 0;
            holder->leftPx = 0;
            m_pageObjects = holder.get();
            m_pageObjectBands.push_back(std::move(holder));
        }
        // Compile all bands up front so that aggregates know their bands.
        for (const auto& b : tree.storage)
            info(b.get());
        for (Aggregate& a : m_aggregates) {
            if (a.over)
                continue;
            const QString bandName = a.node->band;
            for (const auto& b : tree.storage)
                if (!bandName.isEmpty() && b->node->name().compare(bandName, Qt::CaseInsensitive) == 0)
                    a.over = info(b.get());
            if (!a.over && bandName.isEmpty()) {
                // Without a band: the data band the container closes, else the first one.
                for (const auto& b : tree.storage)
                    if (b->level > 0 && (b->footer && info(b->footer) == a.container))
                        a.over = info(b.get());
                if (!a.over && !tree.masters.isEmpty())
                    a.over = info(tree.masters.first());
            }
            if (!a.over && !bandName.isEmpty())
                problem(QStringLiteral("Band \"%1\" für %2 gibt es nicht").arg(bandName, a.node->name));
        }
        m_reprintHeaders.clear();
        if (page->boolean(u"ResetPageNumbers", false))
            m_pageNo = 0;
        const bool titleFirst = tree.reportTitle && page->boolean(u"TitleBeforeHeader", true);
        m_titleFirst = titleFirst ? tree.reportTitle : nullptr;
        newPage();
        if (tree.reportTitle && !titleFirst)
            printBand(info(tree.reportTitle));
        for (BandNode* m : tree.masters)
            if (!runDataBand(m))
                break;
        if (m_cancelled)
            break;
        if (tree.reportSummary)
            printBand(info(tree.reportSummary));
        finishPage();
    }
    if (m_cancelled) {
        out->pages.clear();
        if (error)
            *error = QStringLiteral("Die Vorbereitung des Berichts wurde abgebrochen");
        return false;
    }
    return true;
}

} // namespace tlp::report
