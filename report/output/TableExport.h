#pragma once
// Spreadsheet exports: the text objects of all pages placed into a grid whose
// rows and columns come from the distinct top and left edges of the objects.

#include "report/Prepared.h"

#include <QList>
#include <QString>

namespace tlp::report {

struct TableCell
{
    int row = 0;
    int column = 0;
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment hAlign = Qt::AlignLeft;
    Qt::Alignment vAlign = Qt::AlignTop;
    bool wrap = true;
};

struct TableGrid
{
    QList<double> columnWidthsMm;
    QList<double> rowHeightsMm;
    QList<TableCell> cells;       // ordered by row, then column
    QList<int> pageStartRows;     // first row of each page after the first
};

TableGrid buildTableGrid(const PreparedReport& report);

// Office Open XML workbook (.xlsx).
bool exportXlsx(const PreparedReport& report, const QString& fileName, QString* error);
// XML spreadsheet of the 2003 office generation (.xml).
bool exportXmlSpreadsheet(const PreparedReport& report, const QString& fileName, QString* error);

} // namespace tlp::report
