#pragma once
// A table model over a query for grids: the visible fields (the declared
// ones in their order, else every column) with their display labels and
// widths. Follows the query's open and close.

#include "db/AdoQuery.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace tlp {

// Translation context of the grid captions (the fields' display labels):
// the tables that declare them mark them with
// QT_TRANSLATE_NOOP("tlp::GridCaptions", ...).
inline constexpr char kGridCaptionContext[] = "tlp::GridCaptions";

// The caption of a field in the interface language: its display label
// translated, or its name when it has none.
QString GridCaption(const FieldDef& def);

class AdoQueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Display width of a column in characters (header data).
    static constexpr int DisplayWidthRole = Qt::UserRole + 1;
    // The value as stored (data); the field name (header data).
    static constexpr int RawValueRole = Qt::UserRole + 2;

    explicit AdoQueryModel(AdoQuery* query, QObject* parent = nullptr);

    AdoQuery* query() const { return m_query; }
    // Field index of the query behind a model column; -1 when none.
    int fieldIndexOfColumn(int column) const;
    int columnOfField(const QString& fieldName) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Rebuilds the columns (after field definitions changed).
    void refresh();

private:
    void rebuildColumns();

    QPointer<AdoQuery> m_query;
    QVector<int> m_columns;  // model column -> field index
};

// Width in characters a grid gives a field by default.
int defaultDisplayWidth(const FieldDef& def);

} // namespace tlp
