#pragma once
// The result grid of the item search: check boxes for the two flag columns,
// more rows on demand, and the row colours by status and item kind.

#include "db/AdoQueryModel.h"

#include <QStyledItemDelegate>
#include <functional>

namespace tlp {

class SearchResultModel : public AdoQueryModel
{
    Q_OBJECT
public:
    using AdoQueryModel::AdoQueryModel;

    // Whether the query has rows not read yet, and how to read them.
    std::function<bool()> canFetch;
    std::function<void()> fetch;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Columns shown as a check box (1 checked, 0 not).
    static bool isCheckField(const QString& fieldName);
};

// Colours of one row of the search result.
struct RowColors
{
    QColor background;  // invalid: the grid's own
    QColor text;        // invalid: the grid's own
};

// The colours of a cell: `einzelartikel` and `statusNr` of its row, whether
// the row is the selected one and whether the cell is in the Status column.
RowColors searchRowColors(int einzelartikel, int statusNr, bool selected, bool statusColumn);

class SearchRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SearchRowDelegate(const AdoQuery* query, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const AdoQuery* m_query;
};

} // namespace tlp
