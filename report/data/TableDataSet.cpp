/*
 * Serves values from rows held in memory through a row cursor and a lower-case name map built once
 * in the constructor. first() and next() move the cursor and then run the after-scroll hook.
 */
#include "report/data/TableDataSet.h"

namespace tlp::report {

TableDataSet::TableDataSet(const QString& userName, const QStringList& fieldNames, const QList<QVariantList>& rows)
    : m_userName(userName), m_fields(fieldNames), m_rows(rows)
{
    // When names differ only in case, the first position wins: for "Id" and "ID" the map holds
    // "id" -> 0.
    for (int i = 0; i < m_fields.size(); ++i)
        if (!m_index.contains(m_fields[i].toLower()))
            m_index.insert(m_fields[i].toLower(), i);
}

int TableDataSet::fieldIndex(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

QVariant TableDataSet::valueAt(int index) const
{
    if (m_row < 0 || m_row >= m_rows.size())
        return {};
    const QVariantList& row = m_rows[m_row];
    return index >= 0 && index < row.size() ? row[index] : QVariant();
}

QVariant TableDataSet::value(const QString& field) const
{
    return valueAt(fieldIndex(field));
}

void TableDataSet::first()
{
    m_row = 0;
    if (m_afterScroll)
        m_afterScroll(*this);
}

void TableDataSet::next()
{
    // At the end the cursor stays at m_rows.size(), so eof() stays true and valueAt gives empty
    // values.
    if (m_row < m_rows.size())
        ++m_row;
    if (m_afterScroll)
        m_afterScroll(*this);
}

void TableDataSet::setRows(const QList<QVariantList>& rows)
{
    m_rows = rows;
    // The cursor is reset here without running the after-scroll hook.
    m_row = 0;
}

} // namespace tlp::report
