/*
 * Turns a band's compiled objects into placed items. It evaluates memo, barcode and picture data,
 * lays out subreports and cross-tabs in place, and applies highlight and script overrides. It
 * grows stretched objects and moves the objects below them down, then converts px relative to the
 * band into mm on the paper. evaluateMemo chooses a display format for each text part, and
 * evaluateScriptText compiles and caches texts set by the script. placeObjects appends after
 * whatever out already holds and reports the band's height in mm.
 */
#include "report/prepare/CompiledBand.h"
#include "report/script/ScriptSession.h"

#include "report/expr/Limits.h"
#include "report/model/Defaults.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

namespace tlp::report {

// The text comes from the given template if there is one, else from the object's own expression
// text, else from a bound field when the plain text is empty, else from the plain text.
QString Preparer::evaluateMemo(const Compiled& c, const TextTemplate* text)
{
    const QLocale loc = m_context.locale;
    auto format = [&](int index, const TextPart& part, const QVariant& v) -> QString {
        // With hideZeros, any numeric zero prints as nothing, before any format is chosen.
        if (c.hideZeros && isNumeric(v) && v.toDouble() == 0)
            return {};
        QString kind = part.formatKind, fmt = part.formatStr;
        // The part's own format comes first, then the item format at the same index, then the
        // object's format; no format or fkText falls back to displayText.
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
        bool capped = false;
        const QString s = applyDisplayFormat(kind, fmt, v, loc, c.separators, &capped);
        if (capped)
            limitNote(*this,
                      QCoreApplication::translate("tlp::report::Preparer",
                                                  "Breite oder Genauigkeit des Formats auf %1 begrenzt")
                          .arg(kMaxFormatWidth));
        return s;
    };
    if (text)
        return text->evaluate(*this, format);
    if (c.textHasExpr)
        return c.text.evaluate(*this, format);
    // A bound field is formatted as item 0.
    if (c.plainText.isEmpty() && c.fieldBinding >= 0)
        return format(0, TextPart(), field(c.fieldBinding, c.fieldIndex));
    return c.plainText;
}

namespace {

double measureTextHeightPx(const FrNode& node, const QString& memoText, double widthPx)
{
    const QString text = memoLayoutText(memoText);
    const double pixel = qMin(std::fabs(numberOrDefault(node, u"Font.Height")), kMaxFontPixels);
    const double gapY = numberOrDefault(node, u"GapY");
    const double gapX = numberOrDefault(node, u"GapX");
    // Empty text measures 0 before any font work.
    if (text.isEmpty())
        return 0;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Without a font system: a line per text line at 1.2 x the font height.
        return (text.count(u'\n') + 1) * pixel * 1.2 + 2 * gapY;
    }
    QFont font(attrOrDefault(node, u"Font.Name"));
    // Rounded, and at least 1 px.
    font.setPixelSize(qMax(1, int(std::lround(pixel))));
    const int style = clampToInt(numberOrDefault(node, u"Font.Style"));
    // Bit 1 of Font.Style means bold and bit 2 means italic.
    font.setBold(style & 1);
    font.setItalic(style & 2);
    QFontMetricsF fm(font);
    const bool wrap = booleanOrDefault(node, u"WordWrap");
    // The 1e7 height leaves the height unbounded; the width loses GapX on both sides but stays at
    // least 1 px.
    const QRectF r = fm.boundingRect(QRectF(0, 0, qMax(1.0, widthPx - 2 * gapX), 1e7),
                                     wrap ? Qt::TextWordWrap : 0, text);
    return r.height() + 2 * gapY;
}

} // namespace

QString Preparer::evaluateScriptText(const Compiled& c, const QString& text)
{
    if (!c.node->boolean(u"AllowExpressions", true))
        return text;
    auto it = m_scriptTexts.find(text);
    if (it == m_scriptTexts.end()) {
        // Beyond 1000 texts the whole cache is dropped, not trimmed.
        if (m_scriptTexts.size() > 1000)
            m_scriptTexts.clear();   // a text per row: keep the cache small
        TextTemplate compiled = TextTemplate::compile(text, attrOrDefault(*c.node, u"ExpressionDelimiters"), this);
        // Errors are reported once per distinct text, because the compiled result is cached.
        for (const QString& e : compiled.errors())
            problem(QStringLiteral("%1: %2").arg(c.name, e));
        it = m_scriptTexts.emplace(text, std::move(compiled)).first;
    }
    // A text with no expressions is returned unchanged.
    return it->second.hasExpressions() ? evaluateMemo(c, &it->second) : text;
}

void Preparer::placeObjects(BandInfo& bi, double x, double y, QList<PreparedItem>* out, double* height)
{
    // A band height set by the script replaces the compiled one.
    double bandPx = bi.heightPx;
    if (m_script)
        if (const script::ObjectState* band = m_script->state(*bi.node); band && band->rectSet)
            bandPx = band->rectPx.height();
    struct Grow
    {
        // The grown object's original bottom, in px.
        double bottom;
        // How far it grew, in px.
        double delta;
    };
    QList<Grow> grows;
    // Subreports laid out in place: their items (mm from the subreport's
    // corner) join the band once its own objects have moved.
    QHash<qsizetype, QList<PreparedItem>> subItems;
    // Items from this call start at this index; earlier items in out are left alone.
    const qsizetype firstItem = out->size();
    for (const Compiled& c : bi.objects) {
        m_objectName = c.name;
        // OnBeforePrint, then what the script changed on the object.
        if (m_script)
            m_script->objectStarting(*c.node);
        const script::ObjectState* st = m_script ? m_script->state(*c.node) : nullptr;
        // The script's visibility wins over the compiled hidden flag.
        if (st ? !st->visible : c.hidden)
            continue;
        PreparedItem item;
        item.object = c.node;
        item.kind = c.kind;
        QRectF r = st && st->rectSet ? st->rectPx : c.rectPx;
        switch (c.kind) {
        case ObjectKind::Memo:
            if (st && st->shownSet)
                item.text = st->shownText;   // placed again after a page break
            else
                item.text = st && st->textSet ? evaluateScriptText(c, st->text) : evaluateMemo(c);
            if (m_script) {
                m_script->objectDataDone(*c.node, &item.text);  // OnAfterData
                // OnAfterData may change the text or hide the object, so the state is read again.
                st = m_script->state(*c.node);
                if (st && !st->visible)
                    continue;
            }
            // Growth needs both the object's stretch flag and a stretched band.
            if (c.stretch && bi.stretched) {
                const double h = measureTextHeightPx(*c.node, item.text, r.width());
                // Example: a 20 px memo measuring 35 px records a grow of 15 at its old bottom.
                if (h > r.height()) {
                    grows.append({r.bottom(), h - r.height()});
                    r.setHeight(h);
                }
            }
            break;
        case ObjectKind::Barcode:
        case ObjectKind::Barcode2D:
            if (c.fieldBinding >= 0)
                item.text = displayText(field(c.fieldBinding, c.fieldIndex), m_context.locale);
            else if (!c.expression.isEmpty())
                item.text = displayText(c.expression.evaluate(*this), m_context.locale);
            else if (st && st->textSet)
                item.text = st->text;   // set by the script
            else
                item.text = c.plainText;
            break;
        case ObjectKind::Subreport:
        case ObjectKind::CrossTab:
            if (c.kind == ObjectKind::Subreport && c.printOnParent) {
                // Queued in m_onParent, which printBand reads once the band is placed; the
                // object's item stays in out as it is.
                m_onParent.append({c.subTree, pxToMm(bi.leftPx + r.left())});
            } else {
                QList<PreparedItem> inner;
                // The subreport's mm height is scaled by kPixelsPerMm so both results compare in
                // px with the object's rect.
                const double h = c.kind == ObjectKind::Subreport
                                     ? layoutSubreport(*c.subTree, &inner) * kPixelsPerMm
                                     : layoutCrossTab(c, pxToMm(bi.leftPx + r.left()), &inner);
                // The band grows to hold what is laid out in place; what lies below moves down.
                if (h > r.height())
                    grows.append({r.bottom(), h - r.height()});
                r.setHeight(qMax(r.height(), h));
                // Keyed by the index this object's item is about to take in out.
                subItems.insert(out->size(), std::move(inner));
            }
            break;
        case ObjectKind::Chart:
            fillChart(c, &item);
            break;
        case ObjectKind::Picture:
            if (c.fieldBinding >= 0) {
                const QVariant v = field(c.fieldBinding, c.fieldIndex);
                // Byte arrays are kept as they are; other values become the UTF-8 of their string.
                item.blob = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            }
            if (c.hasFileLink)
                item.overrides.insert(QStringLiteral("FileLink"), c.fileLink);  // checked, or empty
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
                // Strips the 10 characters of "Highlight.", so Highlight.Font.Color targets
                // Font.Color.
                const QString target = a.name.mid(10);
                if (target.startsWith(u"Font.") && !font)
                    continue;
                if ((target.startsWith(u"Fill.") || target == u"Color") && !fill)
                    continue;
                // Frame attributes are dropped only when Highlight.ApplyFrame is absent from the
                // node and booleanOrDefault yields false.
                if (target.startsWith(u"Frame.") && !frame && !n.has(u"Highlight.ApplyFrame"))
                    continue;
                item.overrides.insert(target, a.value);
                // Fill.BackColor and Color are mirrored so that either name carries the highlight
                // colour.
                if (target == u"Fill.BackColor")
                    item.overrides.insert(QStringLiteral("Color"), a.value);
                if (target == u"Color")
                    item.overrides.insert(QStringLiteral("Fill.BackColor"), a.value);
            }
            // Set whenever the highlight changes the font colour or style.
            if (item.overrides.contains(QStringLiteral("Font.Color")) || item.overrides.contains(QStringLiteral("Font.Style")))
                item.overrides.insert(QStringLiteral("ParentFont"), QStringLiteral("False"));
        }
        if (st)
            for (auto a = st->attrs.constBegin(); a != st->attrs.constEnd(); ++a)
                if (!item.overrides.contains(a.key()))   // a highlight wins over the script
                    item.overrides.insert(a.key(), a.value());
        item.rect = r;  // px, relative to the band for now
        out->append(item);
    }
    m_objectName.clear();
    // Objects below a grown one move down with it.
    if (!grows.isEmpty()) {
        // Each item moves by the largest, not the sum, of the grows whose old bottom lies at or
        // above its compiled top. Grows of 15 at 40 and 5 at 60 move an object at 70 by 15.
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
            // The band reaches down to its lowest moved item.
            bandPx = qMax(bandPx, it.rect.bottom());
        }
        // This stretching to the band's bottom runs only when something grew.
        for (qsizetype i = firstItem; i < out->size(); ++i)
            if (bi.objects[size_t(i - firstItem)].maxHeight)
                (*out)[i].rect.setBottom(bandPx);
    }
    // px relative to the band -> mm on the paper.
    for (qsizetype i = firstItem; i < out->size(); ++i) {
        QRectF& r = (*out)[i].rect;
        // The band's left offset applies to x only; y is the band's top plus the object's top.
        r = QRectF(x + pxToMm(bi.leftPx + r.left()), y + pxToMm(r.top()), pxToMm(r.width()), pxToMm(r.height()));
    }
    *height = pxToMm(bandPx);
    // Subreports and cross-tabs: what they laid out takes the place of the object.
    for (qsizetype i = out->size() - 1; i >= firstItem; --i) {
        if ((*out)[i].kind != ObjectKind::Subreport && (*out)[i].kind != ObjectKind::CrossTab)
            continue;
        const QPointF origin = (*out)[i].rect.topLeft();
        // An object with nothing stored yields an empty list, so it is simply removed.
        QList<PreparedItem> inner = subItems.take(i);
        out->removeAt(i);
        for (PreparedItem& it : inner) {
            // Inner items are in mm from the object's corner and are moved to its place on the
            // paper.
            it.rect.translate(origin);
            out->append(std::move(it));
        }
    }
}

} // namespace tlp::report
