#pragma once
// A chart object as the template stores it: the chart's look and its series
// (kind, title, colour) from the embedded chart stream, and where each
// series takes its points from (a data set's fields, fixed lists, or the
// template's script). Prepared, each series gets its points.

#include "report/FrNode.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace tlp::report {

struct ChartSeries
{
    enum Kind { Bar, HorizontalBar, Line, Area, Pie, Point, Other };
    Kind kind = Bar;
    QString className; // as stored, e.g. "TBarSeries"
    QString title;
    QColor color; // invalid: the palette's colour for the series
    bool colorEachPoint = false;
    bool marks = false; // values printed at the points

    // Where the points come from.
    enum Source { Script, DataSet, Fixed };
    Source source = Script;
    QString dataSet;
    QString xSource, ySource; // expressions (DataSet) or ';'-separated lists (Fixed)
    int sortOrder = 0;        // 0 none, 1 ascending, 2 descending (by value)
    int topN = 0;
    QString topNCaption;

    // Filled when prepared.
    QStringList labels;
    QList<double> values;
};

struct ChartModel
{
    QString title;
    QColor titleColor = Qt::black;
    double titleHeightPx = 13; // font pixel height
    bool titleBold = false;
    bool legend = true;
    bool leftAxisInverted = false;
    bool leftGrid = true, bottomGrid = true;
    bool bottomLabels = true;
    QString leftAxisTitle, bottomAxisTitle;
    QColor background = Qt::white;
    QColor wallColor; // invalid: none
    QList<ChartSeries> series;

    // From a TfrxChartView; null with *error when its stored chart cannot be read.
    static std::shared_ptr<ChartModel> fromObject(const FrNode& object, QString* error);

    // Series a template's script added or changed, as attribute values:
    // Series.Count and Series[n].Kind (csBar, csPie, ...), Series[n].Title,
    // .ColorEachPoint, .SeriesColor, and SeriesData[n].DataType, .DataSetName,
    // .XSource, .YSource, .SortOrder, .TopN, .TopNCaption.
    void applyScriptAttributes(const QHash<QString, QString>& attrs);
};

} // namespace tlp::report
