/*
 * Turns cross-tab and chart objects of a template into compiled state and, while pages are filled,
 * into prepared items. compileCrossTab reads the cross-tab once and resolves its data set and
 * field indexes. layoutCrossTab later clears it, feeds it the values the script gathered for the
 * node plus every record of the bound data set, and turns the laid-out pixel cells into memo items
 * in millimetres. compileChart builds the chart model, applies what the script set and compiles
 * one source per series. fillChart copies the model and fills each series with points, sorted and
 * cut to a top N.
 */
#include "report/prepare/CompiledBand.h"

#include "report/expr/Formats.h"
#include "report/expr/Limits.h"
#include "report/model/ChartModel.h"
#include "report/model/Defaults.h"
#include "report/prepare/CrossTab.h"
#include "report/script/ScriptSession.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace tlp::report {

namespace {

// Cells of a cross-tab whose template stores no memo for them.
std::shared_ptr<const FrNode> plainCellMemo()
{
    // Built once on the first call and shared by every caller; cells hold it through shared_ptr,
    // so all prepared items point at one memo.
    static const std::shared_ptr<const FrNode> memo = [] {
        auto m = std::make_shared<FrNode>();
        m->tag = QStringLiteral("TfrxMemoView");
        m->attrs = {{QStringLiteral("Frame.Typ"), QStringLiteral("15")},
                    {QStringLiteral("GapX"), QStringLiteral("3")},
                    {QStringLiteral("VAlign"), QStringLiteral("vaCenter")}};
        return m;
    }();
    return memo;
}

double textWidthPx(const FrNode& memo, const QString& text)
{
    // The result is the widest line plus 2 * GapX + 4 px, so a GapX of 3 adds 10 px. Font.Height
    // may be negative, hence fabs, and it is capped at kMaxFontPixels.
    const double gap = 2 * numberOrDefault(memo, u"GapX") + 4;
    const double pixel = qMin(std::fabs(numberOrDefault(memo, u"Font.Height")), kMaxFontPixels);
    // QFontMetricsF needs a QGuiApplication, so without one the width is estimated at 0.6 of the
    // pixel size per character: 10 characters at 12 px give 72 px plus the gap.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return text.size() * pixel * 0.6 + gap;
    QFont font(attrOrDefault(memo, u"Font.Name"));
    font.setPixelSize(qMax(1, int(std::lround(pixel))));
    // Only bit 0 of Font.Style is read, as bold.
    font.setBold(clampToInt(numberOrDefault(memo, u"Font.Style")) & 1);
    double w = 0;
    const QFontMetricsF fm(font);
    // Multi-line text is as wide as its widest line.
    for (const QString& line : text.split(u'\n'))
        w = qMax(w, fm.horizontalAdvance(line));
    return w + gap;
}

} // namespace

void Preparer::compileCrossTab(const FrNode& node, Compiled& o)
{
    QString why;
    std::shared_ptr<CrossTab> ct = CrossTab::fromObject(node, &why);
    if (!ct) {
        problem(QCoreApplication::translate("tlp::report::Preparer",
                                            "Kreuztabelle \"%1\" kann nicht gelesen werden: %2")
                    .arg(node.name(), why));
        return;
    }
    // Set before the tag check, so a script-filled or unbound cross-tab is still laid out later,
    // empty if nothing fills it.
    o.crossTab = ct;
    // Only TfrxDBCrossView reads a data set; other cross-tabs get their values from the script's
    // AddValue, gathered in m_crossValues.
    if (node.tag != u"TfrxDBCrossView") {
        if (m_script)
            return; // AddValue of the script fills it
        problem(QCoreApplication::translate(
                    "tlp::report::Preparer",
                    "Kreuztabelle \"%1\": ihre Werte setzt das Skript der Vorlage; sie bleibt leer")
                    .arg(node.name()));
        return;
    }
    // DataSetName wins over DataSet when both are present.
    const QString dsName = node.has(u"DataSetName") ? node.attr(u"DataSetName") : node.attr(u"DataSet");
    o.crossBinding = bindingFor(dsName);
    // With a negative binding, layoutCrossTab skips the data-set loop.
    if (o.crossBinding < 0) {
        problem(QCoreApplication::translate(
                    "tlp::report::Preparer",
                    "Datenquelle \"%1\" steht nicht zur Verfügung; Kreuztabelle \"%2\" bleibt leer")
                    .arg(dsName, node.name()));
        return;
    }
    ReportDataSet* ds = m_bindings[size_t(o.crossBinding)].dataSet;
    auto indexes = [&](const QStringList& fields) {
        QList<int> out;
        for (const QString& f : fields) {
            // A missing field is reported but its -1 is still appended, so positions stay aligned
            // with rowFields, columnFields and cellFields; layoutCrossTab reads an invalid
            // QVariant for it.
            const int i = ds->fieldIndex(f);
            if (i < 0)
                problem(QCoreApplication::translate("tlp::report::Expression", "Feld %1 gibt es nicht")
                            .arg(QStringLiteral("%1.\"%2\"").arg(dsName, f)));
            out.append(i);
        }
        return out;
    };
    o.crossRows = indexes(ct->rowFields);
    o.crossColumns = indexes(ct->columnFields);
    o.crossCells = indexes(ct->cellFields);
}

double Preparer::layoutCrossTab(const Compiled& c, double leftMm, QList<PreparedItem>* items)
{
    CrossTab& ct = *c.crossTab;
    // The same CrossTab serves every print of the object; without clear the values of earlier
    // prints would add up.
    ct.clear();
    if (const auto it = m_crossValues.constFind(c.node); it != m_crossValues.constEnd()) {
        // Pads or cuts the script's list to one value per field: two row fields and one value give
        // [value, invalid].
        auto fit = [](QVariantList v, const QStringList& levels) {
            v.resize(levels.size());
            return v;
        };
        for (const CrossValues& v : *it)
            ct.add(fit(v.rows, ct.rowFields), fit(v.columns, ct.columnFields), fit(v.cells, ct.cellFields));
    }
    if (c.crossBinding >= 0) {
        ReportDataSet* ds = m_bindings[size_t(c.crossBinding)].dataSet;
        auto values = [&](const QList<int>& idx) {
            QVariantList out;
            for (int i : idx)
                out.append(i >= 0 ? ds->valueAt(i) : QVariant());
            return out;
        };
        // Walks the whole data set from its first record; a cancelled tick leaves the table partly
        // filled.
        for (ds->first(); !ds->eof(); ds->next()) {
            if (!tick())
                break;
            ct.add(values(c.crossRows), values(c.crossColumns), values(c.crossCells));
        }
    }
    CrossTab::Callbacks cb;
    const QLocale loc = m_context.locale;
    cb.format = [&](const FrNode& memo, const QVariant& v) {
        const QString kind = memo.attr(u"DisplayFormat.Kind");
        // No kind, fkText or an invalid value give plain locale text; otherwise the memo's
        // DisplayFormat applies, its decimal separator's first character overriding the locale's.
        if (kind.isEmpty() || kind == u"fkText" || !v.isValid())
            return displayText(v, loc);
        NumberSeparators sep = NumberSeparators::of(loc);
        if (!memo.attr(u"DisplayFormat.DecimalSeparator").isEmpty())
            sep.decimal = memo.attr(u"DisplayFormat.DecimalSeparator")[0];
        return applyDisplayFormat(kind, memo.attr(u"DisplayFormat.FormatStr"), v, loc, sep);
    };
    cb.width = textWidthPx;
    // The printable width to the right of leftMm in px, never below 50.
    const double maxWidthPx = qMax(50.0, (m_printableWidthMm - leftMm) * kPixelsPerMm);
    // NextCrossGap defaults to 10 and is never taken below 10 px.
    const double gapPx = qMax(10.0, c.node->number(u"NextCrossGap", 10));
    double height = 0;
    for (CrossTab::Cell& cell : ct.layout(cb, maxWidthPx, gapPx)) {
        PreparedItem item;
        if (!cell.style)
            cell.style = plainCellMemo();
        item.object = cell.style.get();
        // item.object is a raw pointer; keep holds a reference so the memo lives as long as the
        // item.
        item.keep = cell.style;
        item.kind = ObjectKind::Memo;
        item.text = cell.text;
        item.rect = QRectF(pxToMm(cell.rectPx.left()), pxToMm(cell.rectPx.top()), pxToMm(cell.rectPx.width()),
                           pxToMm(cell.rectPx.height()));
        // The returned height is the lowest cell bottom in pixels, while the item rects are in
        // millimetres.
        height = qMax(height, cell.rectPx.bottom());
        items->append(std::move(item));
    }
    return height;
}

void Preparer::compileChart(const FrNode& node, Compiled& o)
{
    QString why;
    std::shared_ptr<ChartModel> model = ChartModel::fromObject(node, &why);
    if (!model) {
        problem(QCoreApplication::translate("tlp::report::Preparer",
                                            "Diagramm \"%1\" kann nicht gelesen werden: %2")
                    .arg(node.name(), why));
        return;
    }
    // The main block of the template's script has run: the series it adds.
    if (m_script)
        if (const script::ObjectState* st = m_script->state(node))
            model->applyScriptAttributes(st->attrs);
    // Only reported; compiling goes on and the chart stays without series.
    if (model->series.isEmpty())
        problem(QCoreApplication::translate(
                    "tlp::report::Preparer",
                    "Diagramm \"%1\": seine Reihen legt das Skript der Vorlage an; es bleibt leer")
                    .arg(node.name()));
    for (const ChartSeries& s : model->series) {
        ChartSource src;
        // Script-filled series still push an empty ChartSource, so chartSources stays
        // index-aligned with the series for fillChart.
        if (s.source == ChartSeries::Script) {
            problem(QCoreApplication::translate(
                        "tlp::report::Preparer",
                        "Diagramm \"%1\": die Reihe \"%2\" füllt das Skript der Vorlage; sie bleibt leer")
                        .arg(node.name(), s.title));
        } else if (s.source == ChartSeries::DataSet) {
            src.binding = bindingFor(s.dataSet);
            if (src.binding < 0)
                problem(QCoreApplication::translate(
                            "tlp::report::Preparer",
                            "Datenquelle \"%1\" steht nicht zur Verfügung; Diagramm \"%2\" bleibt leer")
                            .arg(s.dataSet, node.name()));
            // Compiled once here and evaluated per record in fillChart.
            src.x = Expression::compile(s.xSource, this);
            src.y = Expression::compile(s.ySource, this);
        }
        o.chartSources.push_back(std::move(src));
    }
    o.chart = model;
}

void Preparer::fillChart(const Compiled& c, PreparedItem* item)
{
    // A copy, so each printed item gets its own points and the compiled model stays unfilled for
    // later prints.
    auto filled = std::make_shared<ChartModel>(*c.chart);
    for (int si = 0; si < filled->series.size() && size_t(si) < c.chartSources.size(); ++si) {
        ChartSeries& s = filled->series[si];
        const ChartSource& src = c.chartSources[size_t(si)];
        QList<QPair<QString, double>> points;
        if (s.source == ChartSeries::Fixed) {
            // Fixed series are semicolon lists with a comma read as the decimal point: "1,5;2"
            // gives 1.5 and 2. Missing x labels become empty; ys decides the count.
            const QStringList xs = s.xSource.split(u';');
            const QStringList ys = s.ySource.split(u';');
            for (int i = 0; i < ys.size() && i < kMaxChartPoints; ++i) {
                QString y = ys[i].trimmed();
                y.replace(u',', u'.');
                points.append({xs.value(i).trimmed(), y.toDouble()});
            }
        } else if (s.source == ChartSeries::DataSet && src.binding >= 0) {
            ReportDataSet* ds = m_bindings[size_t(src.binding)].dataSet;
            for (ds->first(); !ds->eof() && points.size() < kMaxChartPoints; ds->next()) {
                if (!tick())
                    break;
                points.append(
                    {displayText(src.x.evaluate(*this), m_context.locale), toNumber(src.y.evaluate(*this))});
            }
        }
        // sortOrder 1 sorts ascending by value, any other nonzero value descending; stable sort
        // keeps equal values in order.
        if (s.sortOrder != 0)
            std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
                return s.sortOrder == 1 ? a.second < b.second : a.second > b.second;
            });
        // Values 5, 9, 3, 9 with topN 2: byValue is 9, 9, 5, 3, cutValue 9, kept 9, 9 in original
        // order, rest 8. Ties beyond N values at the cut go into the rest.
        if (s.topN > 0 && points.size() > s.topN) {
            // The largest N, the rest summed up under the caption.
            QList<QPair<QString, double>> byValue = points;
            std::stable_sort(byValue.begin(), byValue.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            const double cutValue = byValue[s.topN - 1].second;
            QList<QPair<QString, double>> kept;
            double rest = 0;
            for (const auto& p : points)
                if (p.second >= cutValue && kept.size() < s.topN)
                    kept.append(p);
                else
                    rest += p.second;
            // Without a caption the rest is dropped.
            if (!s.topNCaption.isEmpty())
                kept.append({s.topNCaption, rest});
            points = kept;
        }
        for (const auto& p : points) {
            s.labels.append(p.first);
            // NaN or infinite values are stored as 0.
            s.values.append(std::isfinite(p.second) ? p.second : 0);
        }
    }
    item->chart = filled;
}

} // namespace tlp::report
