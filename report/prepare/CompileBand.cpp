/*
 * Compiles a band's template node into a BandInfo once, the first time info asks for it, and
 * caches it in m_bands keyed by BandNode. compileBand reads the band's layout, binds data bands to
 * their data set and compiles filter and group conditions. It then turns each printable child into
 * a Compiled entry with its text template, field binding, formats and kind-specific parts. While
 * this runs, m_compilingBand points at the band being compiled. Problems found are reported
 * through problem and do not stop compilation.
 */
#include "report/prepare/CompiledBand.h"

#include "report/model/Defaults.h"
#include "report/model/PropData.h"
#include "report/script/Sandbox.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Returns empty text when the hex does not decode or gives an odd byte count, since UTF-16 needs
// byte pairs; otherwise the bytes are read as UTF-16 units in the host's byte order.
QString hexUtf16ToText(const QString& hex)
{
    QByteArray bin;
    if (!decodeHex(hex, &bin) || bin.size() % 2)
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bin.constData()), bin.size() / 2);
}

} // namespace

// operator[] creates an empty slot on the first lookup, and compileBand runs only then. The slot
// is filled before compiling, so a repeated request for the same band returns the same BandInfo.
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
    // Subreport compilation can overwrite this pointer, which is why it is saved and restored
    // around subreportTree; it is cleared when the band is done.
    m_compilingBand = &bi;
    bi.heightPx = n.number(u"Height");
    bi.leftPx = n.number(u"Left");
    bi.stretched = n.boolean(u"Stretched", false);
    if (isDataBandTag(n.tag)) {
        QString dsName = n.attr(u"DataSetName");
        // DataSetName takes precedence; DataSet is read only when DataSetName is empty.
        if (dsName.isEmpty())
            dsName = n.attr(u"DataSet");
        if (!dsName.isEmpty()) {
            bi.binding = bindingFor(dsName);
            // A negative binding marks an unknown data set: the band is still compiled, flagged as
            // unknownDataSet and reported.
            if (bi.binding < 0) {
                bi.unknownDataSet = true;
                problem(QCoreApplication::translate(
                            "tlp::report::Preparer",
                            "Datenquelle \"%1\" steht nicht zur Verfügung; Band \"%2\" bleibt leer")
                            .arg(dsName, n.name()));
            }
        }
        bi.rowCount = n.integer(u"RowCount", 0);
        // Columns is clamped to at least 1, so zero or negative values mean a single column.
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
        // Formats and item nodes hold settings, and nested bands are compiled as bands of their
        // own, so none of them becomes an object.
        if (c->tag == u"Formats" || c->tag == u"item" || isBandTag(c->tag))
            continue;
        const ObjectKind kind = objectKindOf(c->tag);
        if (kind == ObjectKind::Other) {
            problem(
                QCoreApplication::translate("tlp::report::Preparer", "Objekt \"%1\" (%2) wird nicht gedruckt")
                    .arg(c->name(), c->tag));
            continue;
        }
        // Hidden objects are left out, unless a script may show them.
        const bool hidden = !c->boolean(u"Visible", true);
        // Without a script nothing could show a hidden object, so it is dropped here; with a
        // script it is kept with hidden set.
        if (hidden && !m_script)
            continue;
        Compiled o;
        o.hidden = hidden;
        o.node = c.get();
        o.name = c->name();
        o.kind = kind;
        o.rectPx = QRectF(c->number(u"Left"), c->number(u"Top"), c->number(u"Width"), c->number(u"Height"));
        // Unlike the band, an object falls back to DataSet only when DataSetName is absent, not
        // when it is present but empty.
        const QString dsName = c->has(u"DataSetName") ? c->attr(u"DataSetName") : c->attr(u"DataSet");
        if (c->has(u"DataField") && !c->attr(u"DataField").isEmpty() && !dsName.isEmpty()) {
            int b = -1, i = -1;
            // If bindField fails, fieldBinding stays -1 and the object prints without a field.
            if (bindField(dsName, c->attr(u"DataField"), &b, &i)) {
                o.fieldBinding = b;
                o.fieldIndex = i;
            }
        }
        if (kind == ObjectKind::Memo) {
            const QString text = c->has(u"Text") ? c->attr(u"Text") : c->attr(u"Memo.Text");
            // AllowExpressions defaults to true; when it is false no template is compiled and the
            // text survives only as plainText.
            if (c->boolean(u"AllowExpressions", true)) {
                o.text = TextTemplate::compile(text, attrOrDefault(*c, u"ExpressionDelimiters"), this);
                o.textHasExpr = o.text.hasExpressions();
                for (const QString& e : o.text.errors())
                    problem(QStringLiteral("%1: %2").arg(c->name(), e));
                // Either variable name sets m_usesTotalPages, and nothing here clears it again.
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
            // Separators start from the context locale. A non-empty DecimalSeparator overrides the
            // decimal sign with its first character. A ThousandSeparator that is present but empty
            // sets a null QChar.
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
        } else if (kind == ObjectKind::Subreport) {
            // subreportTree may compile other bands and change m_compilingBand, so it is restored
            // before this band continues.
            BandInfo* compiling = m_compilingBand;
            o.subTree = subreportTree(*c);
            m_compilingBand = compiling;
            // A subreport, cross-tab or chart that cannot be built is skipped entirely and never
            // reaches objects.
            if (!o.subTree)
                continue;
            o.printOnParent = c->boolean(u"PrintOnParent", false);
        } else if (kind == ObjectKind::CrossTab) {
            compileCrossTab(*c, o);
            if (!o.crossTab)
                continue;
        } else if (kind == ObjectKind::Chart) {
            compileChart(*c, o);
            if (!o.chart)
                continue;
        } else if (kind == ObjectKind::Barcode || kind == ObjectKind::Barcode2D) {
            if (c->has(u"Expression") && !c->attr(u"Expression").trimmed().isEmpty()) {
                o.expression = Expression::compile(c->attr(u"Expression"), this);
                if (!o.expression.isValid())
                    problem(QStringLiteral("%1: %2").arg(c->name(), o.expression.error()));
            }
            o.plainText = c->attr(u"Text");
            // For 2D codes HexData replaces Text whenever the attribute exists, giving empty text
            // when it does not decode.
            if (kind == ObjectKind::Barcode2D && c->has(u"HexData"))
                o.plainText = hexUtf16ToText(c->attr(u"HexData"));
        }
        if (kind == ObjectKind::Picture && !c->attr(u"FileLink").trimmed().isEmpty()) {
            // Read from a file: only inside the template's and the form folder.
            o.hasFileLink = true;
            QString why;
            // allowedPictureFile returns empty for a file that may not be read; a note is raised
            // only when it also gives a reason.
            o.fileLink = script::allowedPictureFile(c->attr(u"FileLink"), pictureFolders(), &why);
            if (o.fileLink.isEmpty() && !why.isEmpty())
                problem(QStringLiteral("%1: %2").arg(c->name(), why));
        }
        o.dontShift = c->attr(u"ShiftMode") == u"smDontShift";
        if (c->has(u"Highlight.Condition") && !c->attr(u"Highlight.Condition").trimmed().isEmpty())
            o.highlight = Expression::compile(c->attr(u"Highlight.Condition"), this);
        bi.objects.push_back(std::move(o));
    }
    m_compilingBand = nullptr;
}

} // namespace tlp::report
