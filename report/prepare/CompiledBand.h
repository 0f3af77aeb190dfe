#pragma once
// What the preparer keeps of a band while a report runs: its template
// objects compiled once (texts, expressions, bindings) and its layout.

#include "report/expr/Formats.h"
#include "report/model/ChartModel.h"
#include "report/model/ObjectKind.h"
#include "report/prepare/CrossTab.h"
#include "report/prepare/Preparer.h"

namespace tlp::report {

struct Preparer::ChartSource
{
    int binding = -1;
    Expression x, y;
};

struct Preparer::Compiled
{
    const FrNode* node = nullptr;
    QString name;                // the object's Name, for notes
    ObjectKind kind = ObjectKind::Other;
    QRectF rectPx;
    TextTemplate text;
    bool textHasExpr = false;
    QString plainText;
    Expression expression;       // bar codes
    Expression highlight;
    int fieldBinding = -1, fieldIndex = -1;  // DataField
    bool stretch = false, maxHeight = false, dontShift = false;
    bool hideZeros = false;
    bool hidden = false;         // Visible="False": a script may show it
    bool hasFileLink = false;    // pictures: FileLink, checked once
    QString fileLink;            // the file when it may be read, else empty
    QString formatKind, formatStr;
    QList<QPair<QString, QString>> itemFormats;  // <Formats> items
    NumberSeparators separators;
    const BandTree* subTree = nullptr;  // subreports: the bands of the page it shows
    bool printOnParent = false;
    std::shared_ptr<CrossTab> crossTab;     // cross-tabs, with their data set and fields
    int crossBinding = -1;
    QList<int> crossRows, crossColumns, crossCells;
    std::shared_ptr<const ChartModel> chart;  // charts, with where each series' points come from
    std::vector<ChartSource> chartSources;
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
};

} // namespace tlp::report
