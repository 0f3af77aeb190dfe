/*
 * Adapts program data to the report engine's data set interface. QueryDataSet reads the live
 * AdoQuery and passes cursor moves on to it. RowTableDataSet holds its own copy of a row table and
 * keeps its own row cursor. Both split an optional alias list into two parallel lists, so offered
 * index i always maps to source field i. Names are matched without regard to case. A missing
 * query, field or row gives -1, 0 or an invalid QVariant rather than an error.
 */
#include "labels/QueryDataSet.h"

#include "db/AdoQuery.h"

namespace tlp {

namespace {

// The two lists grow together, so their indexes stay aligned; an entry starting with "-" is left
// out of both. Example: (ARTNR,Nummer), (-INTERN,), (TYP,) gives offered [Nummer, TYP] and sources
// [ARTNR, TYP].
void splitAliases(const FieldAliases& aliases, QStringList& offered, QStringList& sources)
{
    for (const auto& [field, alias] : aliases) {
        if (field.startsWith(u'-'))
            continue;
        offered.append(alias.isEmpty() ? field : alias);
        sources.append(field);
    }
}

// Linear search; with duplicate names the first match wins.
int indexIn(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QueryDataSet::QueryDataSet(const QString& userName, AdoQuery* query, const FieldAliases& aliases)
    : m_userName(userName), m_query(query), m_hasAliases(!aliases.isEmpty())
{
    splitAliases(aliases, m_aliasNames, m_sourceNames);
}

QStringList QueryDataSet::fieldNames() const
{
    if (m_hasAliases)
        return m_aliasNames;
    QStringList names;
    // Without aliases the names come from the query itself. The list is empty while the query is
    // inactive or, through the QPointer, after the query is destroyed.
    if (m_query && m_query->Active())
        for (int i = 0; i < m_query->FieldCount(); ++i)
            names.append(m_query->fieldDef(i).FieldName);
    return names;
}

int QueryDataSet::fieldIndex(const QString& name) const
{
    if (m_hasAliases)
        return indexIn(m_aliasNames, name);
    return m_query && m_query->Active() ? m_query->fieldIndex(name) : -1;
}

// Maps an offered index to a query column. With aliases the source name is looked up on every
// call, giving -1 when the query lacks that field.
int QueryDataSet::queryFieldOf(int index) const
{
    if (!m_query || !m_query->Active() || index < 0)
        return -1;
    if (!m_hasAliases)
        return index < m_query->FieldCount() ? index : -1;
    return index < m_sourceNames.size() ? m_query->fieldIndex(m_sourceNames.at(index)) : -1;
}

QVariant QueryDataSet::valueAt(int index) const
{
    const int field = queryFieldOf(index);
    // A cursor before the first row yields no value.
    if (field < 0 || m_query->currentRow() < 0)
        return {};
    return m_query->value(m_query->currentRow(), field);
}

QVariant QueryDataSet::value(const QString& field) const
{
    return valueAt(fieldIndex(field));
}

void QueryDataSet::first()
{
    if (m_query)
        m_query->First();
}

void QueryDataSet::next()
{
    if (m_query)
        m_query->Next();
}

bool QueryDataSet::eof() const
{
    // A missing or inactive query reads as end of data, so a report loop over it ends at once.
    return !m_query || !m_query->Active() || m_query->Eof();
}

int QueryDataSet::recordCount() const
{
    return m_query && m_query->Active() ? m_query->RecordCount() : 0;
}

int RowTable::fieldIndex(const QString& name) const
{
    return indexIn(fields, name);
}

RowTableDataSet::RowTableDataSet(const QString& userName, const FieldAliases& aliases)
    : m_userName(userName), m_hasAliases(!aliases.isEmpty())
{
    splitAliases(aliases, m_aliasNames, m_sourceNames);
}

// The table is copied, the cursor goes to row 0, and the column map is rebuilt against the new
// field list.
void RowTableDataSet::setTable(const RowTable& table)
{
    m_table = table;
    m_row = 0;
    rebuildIndex();
}

void RowTableDataSet::rebuildIndex()
{
    m_columnOf.clear();
    // Without aliases the map stays empty and an offered index is the table column itself.
    if (!m_hasAliases)
        return;
    for (const QString& source : m_sourceNames)
        m_columnOf.append(m_table.fieldIndex(source));
}

QStringList RowTableDataSet::fieldNames() const
{
    return m_hasAliases ? m_aliasNames : m_table.fields;
}

int RowTableDataSet::fieldIndex(const QString& name) const
{
    return indexIn(fieldNames(), name);
}

QVariant RowTableDataSet::valueAt(int index) const
{
    if (m_row < 0 || m_row >= m_table.rows.size() || index < 0)
        return {};
    // An index past the map gives -1, and so no value.
    const int column = m_hasAliases ? m_columnOf.value(index, -1) : index;
    const QVector<QVariant>& row = m_table.rows.at(m_row);
    // A row shorter than the field list yields an invalid value for the missing columns.
    return column >= 0 && column < row.size() ? row.at(column) : QVariant();
}

QVariant RowTableDataSet::value(const QString& field) const
{
    return valueAt(fieldIndex(field));
}

void RowTableDataSet::first()
{
    m_row = 0;
}

void RowTableDataSet::next()
{
    // The cursor stops at rows.size(), which is the end position, and never goes past it.
    if (m_row < m_table.rows.size())
        ++m_row;
}

bool RowTableDataSet::eof() const
{
    return m_row >= m_table.rows.size();
}

} // namespace tlp
