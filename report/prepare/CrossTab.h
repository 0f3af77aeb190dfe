#pragma once
// A cross-tab as the template describes it (row, column and cell fields,
// the memos that style each kind of cell) and the table it makes of data:
// values gathered per row and column key, totals, and the cells laid out
// in pixels from the object's corner.

#include "report/FrNode.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tlp::report {

class CrossTab
{
  public:
    static constexpr int kMaxCrossLevels = 8;
    enum Function { None = 0, Sum = 1, Min = 2, Max = 3, Avg = 4, Count = 5 };
    enum Sort { Ascending = 0, Descending = 1, Unsorted = 2 };

    CrossTab() = default;
    CrossTab(const CrossTab&) = delete;
    CrossTab& operator=(const CrossTab&) = delete;

    // Reads the object's fields and its "Memos" property (an XML document of
    // memo templates). Null with *error when that property is damaged.
    static std::unique_ptr<CrossTab> fromObject(const FrNode& object, QString* error);

    QStringList rowFields, columnFields, cellFields;
    QList<int> functions;           // per cell field
    QList<int> rowSort, columnSort; // per level
    bool showColumnTotal = true, showRowTotal = true;
    bool showColumnHeader = true, showRowHeader = true;

    // Adds one data row: the key values and the cell values.
    void add(const QVariantList& rowKey, const QVariantList& columnKey, const QVariantList& cells);
    void clear();

    struct Cell
    {
        QRectF rectPx; // from the cross-tab's corner
        QString text;
        std::shared_ptr<const FrNode> style; // the memo it is drawn with
    };
    struct Callbacks
    {
        // A cell or header value as text, in the memo's display format.
        std::function<QString(const FrNode& memo, const QVariant& value)> format;
        // Width in px the text needs in that memo (gaps included).
        std::function<double(const FrNode& memo, const QString& text)> width;
    };
    // The table laid out. Column blocks wider than maxWidthPx follow one
    // another downwards, gapPx apart, each with the row headers again.
    QList<Cell> layout(const Callbacks& cb, double maxWidthPx, double gapPx) const;

    // The memo of a section ("cellmemos", "columnmemos", ...) at an index.
    std::shared_ptr<const FrNode> memo(const QString& section, int index) const;

  private:
    struct Acc
    {
        double sum = 0;
        qlonglong count = 0;
        QVariant min, max, last;
        void add(const QVariant& v);
        QVariant result(int function) const;
    };
    using Accs = std::vector<Acc>; // one per cell field

    static QString keyText(const QVariantList& key);
    QList<int> sorted(const QList<QVariantList>& keys, const QList<int>& sort) const;
    void accumulate(Accs& accs, const QVariantList& cells);

    QHash<QString, QList<std::shared_ptr<const FrNode>>> m_memos; // section -> memos in order
    QHash<QString, int> m_rowIndex, m_columnIndex;
    QList<QVariantList> m_rows, m_columns;        // in order of appearance
    QHash<qint64, Accs> m_cells;                  // row << 32 | column
    QHash<int, Accs> m_rowTotals, m_columnTotals; // over all columns / rows
    Accs m_grandTotal;
};

} // namespace tlp::report
