/*
 * Shows an AdoQuery as a flat Qt table model: rows are the query's rows and columns map to the
 * query's field indexes. The column list is rebuilt and the model reset each time the query opens
 * or closes, so views follow each new snapshot. Declared persistent fields choose which columns
 * appear and in what order; otherwise every result column appears. Cells read straight from the
 * query's stored values, formatted for display or raw.
 */
#include "db/AdoQueryModel.h"

#include <QCoreApplication>

namespace tlp {

int defaultDisplayWidth(const FieldDef& def)
{
    // An explicit width wins; otherwise a string shows its size up to 40, so a size of 100 gives
    // 40, and 20 when the size is unknown.
    if (def.DisplayWidth > 0)
        return def.DisplayWidth;
    switch (def.DataType) {
    case FieldType::ftString:
        return def.Size > 0 ? qMin(def.Size, 40) : 20;
    case FieldType::ftMemo:
        return 40;
    case FieldType::ftDate:
        return 10;
    case FieldType::ftTime:
        return 8;
    case FieldType::ftDateTime:
        return 19;
    case FieldType::ftBoolean:
        return 5;
    case FieldType::ftSmallint:
    case FieldType::ftWord:
        return 6;
    default:
        return 10;
    }
}

AdoQueryModel::AdoQueryModel(AdoQuery* query, QObject* parent) : QAbstractTableModel(parent), m_query(query)
{
    if (m_query) {
        connect(m_query, &AdoQuery::opened, this, &AdoQueryModel::refresh);
        connect(m_query, &AdoQuery::closed, this, &AdoQueryModel::refresh);
    }
    // Builds the columns for the query's state at construction, since only later opens and closes
    // trigger refresh.
    rebuildColumns();
}

void AdoQueryModel::refresh()
{
    beginResetModel();
    rebuildColumns();
    endResetModel();
}

void AdoQueryModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_query || !m_query->Active())
        return;
    // Without declarations every result column shows, in result order; with them only declared
    // fields whose definition is visible show, in declared order, and undeclared result columns
    // are hidden.
    if (m_query->persistentFields().isEmpty()) {
        for (int i = 0; i < m_query->FieldCount(); ++i)
            m_columns.append(i);
        return;
    }
    for (const FieldDef& d : m_query->persistentFields()) {
        const int i = m_query->fieldIndex(d.FieldName);
        if (i >= 0 && m_query->fieldDef(i).Visible)
            m_columns.append(i);
    }
}

int AdoQueryModel::fieldIndexOfColumn(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : -1;
}

int AdoQueryModel::columnOfField(const QString& fieldName) const
{
    if (!m_query)
        return -1;
    // -1 both for an unknown field and for a field that is hidden, since the column list never
    // holds -1.
    return m_columns.indexOf(m_query->fieldIndex(fieldName));
}

int AdoQueryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_query || !m_query->Active())
        return 0;
    return m_query->RecordCount();
}

int AdoQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant AdoQueryModel::data(const QModelIndex& index, int role) const
{
    const int field = fieldIndexOfColumn(index.column());
    if (!index.isValid() || field < 0 || !m_query)
        return {};
    const FieldDef& def = m_query->fieldDef(field);
    switch (role) {
    // Display text is formatted by type class, while the edit and raw roles return the stored
    // value unchanged.
    case Qt::DisplayRole:
        return fieldDisplayText(def.DataType, m_query->value(index.row(), field));
    case Qt::EditRole:
    case RawValueRole:
        return m_query->value(index.row(), field);
    case Qt::TextAlignmentRole:
        if (isIntegerType(def.DataType) || def.DataType == FieldType::ftFloat ||
            def.DataType == FieldType::ftCurrency || def.DataType == FieldType::ftBCD)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Captions are German sources, translated when shown (the language may
// change after the fields were declared).
QString GridCaption(const FieldDef& def)
{
    if (def.DisplayLabel.isEmpty())
        return def.FieldName;
    // The caption's UTF-8 bytes are the lookup key, so a label is translated only when it matches
    // the source text exactly.
    return QCoreApplication::translate(kGridCaptionContext, def.DisplayLabel.toUtf8().constData());
}

QVariant AdoQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) {
        // The vertical header numbers rows from 1.
        if (role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    const int field = fieldIndexOfColumn(section);
    if (field < 0 || !m_query)
        return {};
    const FieldDef& def = m_query->fieldDef(field);
    switch (role) {
    case Qt::DisplayRole:
        return GridCaption(def);
    case DisplayWidthRole:
        return defaultDisplayWidth(def);
    case RawValueRole:
        return def.FieldName;
    default:
        return {};
    }
}

} // namespace tlp
