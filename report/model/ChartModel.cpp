/*
 * Builds a chart description from a report object. fromObject decodes the object's PropData into a
 * property list, decodes the binary "Chart" property as a nested object tree, reads chart-wide
 * settings by dotted property names, creates one series for each child of that tree, and then
 * hands the SeriesData strings to the series in order to set where each takes its points from.
 * applyScriptAttributes runs on a built model: it appends the series a script added and overrides
 * title, color and data source per series index. Lookups go through small helpers that match names
 * case-insensitively and fall back to defaults.
 */
#include "report/model/ChartModel.h"

#include "report/model/PropData.h"

#include <QHash>
#include <cstdlib>

namespace tlp::report {

namespace {

const PropValue* find(const PropList& props, QStringView name)
{
    // A linear scan; with duplicate names the first one wins.
    for (const auto& p : props)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return &p.second;
    return nullptr;
}

bool flag(const PropList& props, QStringView name, bool defaultValue)
{
    const PropValue* v = find(props, name);
    // Only a Boolean property counts; a missing one or any other kind gives the default.
    return v && v->kind == PropValue::Boolean ? v->integer != 0 : defaultValue;
}

QString text(const PropList& props, QStringView name)
{
    const PropValue* v = find(props, name);
    if (!v)
        return {};
    if (v->kind == PropValue::List)
        return propStrings(*v).join(u'\n');
    return v->text;
}

// TColor as the chart stream holds it: an identifier (clRed) or 0x00BBGGRR.
QColor color(const PropList& props, QStringView name)
{
    const PropValue* v = find(props, name);
    if (!v)
        return {};
    static const QList<QPair<QString, QRgb>> names = {
        {u"clBlack"_qs, 0x000000}, {u"clMaroon"_qs, 0x800000},  {u"clGreen"_qs, 0x008000},
        {u"clOlive"_qs, 0x808000}, {u"clNavy"_qs, 0x000080},    {u"clPurple"_qs, 0x800080},
        {u"clTeal"_qs, 0x008080},  {u"clGray"_qs, 0x808080},    {u"clSilver"_qs, 0xC0C0C0},
        {u"clRed"_qs, 0xFF0000},   {u"clLime"_qs, 0x00FF00},    {u"clYellow"_qs, 0xFFFF00},
        {u"clBlue"_qs, 0x0000FF},  {u"clFuchsia"_qs, 0xFF00FF}, {u"clAqua"_qs, 0x00FFFF},
        {u"clWhite"_qs, 0xFFFFFF},
    };
    if (v->kind == PropValue::Ident) {
        for (const auto& [n, rgb] : names)
            if (v->text.compare(n, Qt::CaseInsensitive) == 0)
                return QColor::fromRgb(rgb);
        // An identifier not in the table gives an invalid color, which callers treat as unset.
        return {};
    }
    // The low byte is red: 0x0000FF gives red 255, 0xFF0000 gives blue 255. Negative or larger
    // values give an invalid color.
    if (v->kind == PropValue::Integer && v->integer >= 0 && v->integer <= 0xFFFFFF) {
        const quint32 c = quint32(v->integer);
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    return {};
}

ChartSeries::Kind kindOf(const QString& className)
{
    // Exact, case-sensitive class names; anything else becomes Other.
    if (className == u"TBarSeries")
        return ChartSeries::Bar;
    if (className == u"THorizBarSeries")
        return ChartSeries::HorizontalBar;
    if (className == u"TLineSeries" || className == u"TFastLineSeries")
        return ChartSeries::Line;
    if (className == u"TAreaSeries")
        return ChartSeries::Area;
    if (className == u"TPieSeries")
        return ChartSeries::Pie;
    if (className == u"TPointSeries")
        return ChartSeries::Point;
    return ChartSeries::Other;
}

// The kind a script names when it adds a series (csHorizBar, ...).
ChartSeries::Kind kindOfScriptName(const QString& name)
{
    static const QList<QPair<QString, ChartSeries::Kind>> kinds = {
        {u"csBar"_qs, ChartSeries::Bar},     {u"csHorizBar"_qs, ChartSeries::HorizontalBar},
        {u"csLine"_qs, ChartSeries::Line},   {u"csFastLine"_qs, ChartSeries::Line},
        {u"csArea"_qs, ChartSeries::Area},   {u"csPie"_qs, ChartSeries::Pie},
        {u"csPoint"_qs, ChartSeries::Point},
    };
    for (const auto& [n, kind] : kinds)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return kind;
    return ChartSeries::Other;
}

// Stored as soDescending, set by a script as 2.
int sortOrderOf(const QString& s)
{
    if (s == u"soAscending" || s == u"1")
        return 1;
    if (s == u"soDescending" || s == u"2")
        return 2;
    // 0 stands for no or unknown sort order, 1 ascending, 2 descending.
    return 0;
}

bool isTrue(const QString& s)
{
    return s.compare(u"True", Qt::CaseInsensitive) == 0 || s == u"1" || s == u"-1";
}

// Where a series takes its points from, from its SeriesData attributes.
void applySource(ChartSeries& s, const QHash<QString, QString>& a)
{
    const QString type = a.value(u"DataType"_qs);
    // Fixed data reads only XSource and YSource; other data types leave the source untouched but
    // still apply the sort and top-N settings below.
    if (type == u"dtFixedData") {
        s.source = ChartSeries::Fixed;
        s.xSource = a.value(u"XSource"_qs);
        s.ySource = a.value(u"YSource"_qs);
    } else if (type == u"dtDBData" || type == u"dtBandData") {
        s.source = ChartSeries::DataSet;
        // Newer attribute names are preferred, with DataSet, Source1 and Source2 as fallbacks.
        s.dataSet = a.value(u"DataSetName"_qs, a.value(u"DataSet"_qs));
        s.xSource = a.value(u"XSource"_qs, a.value(u"Source1"_qs));
        s.ySource = a.value(u"YSource"_qs, a.value(u"Source2"_qs));
    }
    if (a.contains(u"SortOrder"_qs))
        s.sortOrder = sortOrderOf(a.value(u"SortOrder"_qs));
    if (a.contains(u"TopN"_qs))
        s.topN = qMax(0, a.value(u"TopN"_qs).toInt());
    if (a.contains(u"TopNCaption"_qs))
        s.topNCaption = a.value(u"TopNCaption"_qs);
}

} // namespace

std::shared_ptr<ChartModel> ChartModel::fromObject(const FrNode& object, QString* error)
{
    auto model = std::make_shared<ChartModel>();
    PropList props;
    QString why;
    if (!decodePropData(object.attr(u"PropData"), &props, error))
        return nullptr;
    DfmObject chart;
    // Without a binary Chart property the tree stays empty: the model keeps its defaults and has
    // no series.
    if (const PropValue* c = find(props, u"Chart"); c && c->kind == PropValue::Binary) {
        if (!decodeDfm(c->bytes, &chart, &why)) {
            if (error)
                *error = why;
            return nullptr;
        }
    }
    const PropList& cp = chart.props;
    model->title = text(cp, u"Title.Text.Strings").trimmed();
    if (QColor c = color(cp, u"Title.Font.Color"); c.isValid())
        model->titleColor = c;
    if (const PropValue* h = find(cp, u"Title.Font.Height");
        h && h->kind == PropValue::Integer && h->integer != 0)
        model->titleHeightPx = qBound(6.0, double(std::abs(h->integer)), 72.0);
    if (const PropValue* s = find(cp, u"Title.Font.Style"))
        model->titleBold = propStrings(*s).contains(u"fsBold"_qs);
    model->legend = flag(cp, u"Legend.Visible", true);
    model->leftAxisInverted = flag(cp, u"LeftAxis.Inverted", false);
    model->leftGrid = flag(cp, u"LeftAxis.Grid.Visible", true);
    model->bottomGrid = flag(cp, u"BottomAxis.Grid.Visible", true);
    model->bottomLabels = flag(cp, u"BottomAxis.Labels", true);
    model->leftAxisTitle = text(cp, u"LeftAxis.Title.Caption");
    model->bottomAxisTitle = text(cp, u"BottomAxis.Title.Caption");
    if (QColor c = color(cp, u"Color"); c.isValid())
        model->background = c;
    model->wallColor = color(cp, u"BackWall.Brush.Color");
    // The brush color is preferred; the wall's plain Color is only the fallback.
    if (!model->wallColor.isValid())
        model->wallColor = color(cp, u"BackWall.Color");

    for (const DfmObject& s : chart.children) {
        ChartSeries series;
        series.className = s.className;
        series.kind = kindOf(s.className);
        series.title = text(s.props, u"Title");
        if (series.title.isEmpty())
            series.title = s.name;
        series.color = color(s.props, u"SeriesColor");
        // Pie series default to a color per point and visible marks; all other kinds default to
        // neither.
        series.colorEachPoint = flag(s.props, u"ColorEachPoint", series.kind == ChartSeries::Pie);
        series.marks = flag(s.props, u"Marks.Visible", series.kind == ChartSeries::Pie);
        model->series.append(series);
    }
    // Where the points come from: one attribute text per series, in order.
    if (const PropValue* data = find(props, u"SeriesData")) {
        const QStringList items = propStrings(*data);
        // Items and series pair by position; extra items are ignored and series without an item
        // keep no data source.
        for (int i = 0; i < items.size() && i < model->series.size(); ++i) {
            ChartSeries& s = model->series[i];
            QHash<QString, QString> a;
            for (const auto& [name, value] : parseAttributeText(items[i]))
                a.insert(name, value);
            applySource(s, a);
        }
    }
    return model;
}

void ChartModel::applyScriptAttributes(const QHash<QString, QString>& attrs)
{
    constexpr int kMaxSeries = 100;
    // Series.Count is bounded to 0..100; a missing or non-numeric count adds nothing.
    const int added = qBound(0, attrs.value(u"Series.Count"_qs).toInt(), kMaxSeries);
    for (int n = 0; n < added; ++n) {
        ChartSeries s;
        s.className = attrs.value(u"Series[%1].Kind"_qs.arg(n));
        s.kind = kindOfScriptName(s.className);
        // Numbered after the series already present: with two from the file the first added is
        // "Series3".
        s.title = u"Series%1"_qs.arg(series.size() + 1);
        s.colorEachPoint = s.marks = s.kind == ChartSeries::Pie;
        series.append(s);
    }
    // Runs over every series, from the file and from the script, so script indices count from the
    // file's first series.
    for (int n = 0; n < series.size(); ++n) {
        ChartSeries& s = series[n];
        const QString prefix = u"Series[%1]."_qs.arg(n);
        // An empty title attribute keeps the existing title.
        if (const QString t = attrs.value(prefix + u"Title"_qs); !t.isEmpty())
            s.title = t;
        if (attrs.contains(prefix + u"ColorEachPoint"_qs))
            s.colorEachPoint = isTrue(attrs.value(prefix + u"ColorEachPoint"_qs));
        if (attrs.contains(prefix + u"SeriesColor"_qs)) {
            bool ok = false;
            // Read as a base-10 integer in the same 0x00BBGGRR layout as the stored colors; text
            // that does not parse or lies outside 0..0xFFFFFF leaves the color unchanged.
            const int c = attrs.value(prefix + u"SeriesColor"_qs).toInt(&ok);
            if (ok && c >= 0 && c <= 0xFFFFFF)
                s.color = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
        QHash<QString, QString> data;
        const QString dataPrefix = u"SeriesData[%1]."_qs.arg(n);
        // Keys like "SeriesData[0].DataType" are stored without the prefix, so applySource sees
        // the same names as in a stored SeriesData text.
        for (auto a = attrs.constBegin(); a != attrs.constEnd(); ++a)
            if (a.key().startsWith(dataPrefix))
                data.insert(a.key().mid(dataPrefix.size()), a.value());
        if (!data.isEmpty())
            applySource(s, data);
    }
}

} // namespace tlp::report
