#pragma once
// Report data sets over the program's data: a query as it stands (the engine
// moves the query itself, so its after-scroll work runs for every row), and
// an in-memory row table for data the program computes or keeps per key.
// Both may carry a field-alias list: then exactly the listed fields are
// offered, under their aliases; entries whose field name starts with "-"
// are left out.

#include "report/DataSet.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace tlp {

class AdoQuery;

// Field name -> name templates use.
using FieldAliases = QList<QPair<QString, QString>>;

class QueryDataSet : public report::ReportDataSet
{
public:
    QueryDataSet(const QString& userName, AdoQuery* query, const FieldAliases& aliases = {});

    AdoQuery* query() const { return m_query; }

    QString userName() const override { return m_userName; }
    QStringList fieldNames() const override;
    QVariant value(const QString& field) const override;
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int index) const override;
    void first() override;
    void next() override;
    bool eof() const override;
    int recordCount() const override;

private:
    int queryFieldOf(int index) const;

    QString m_userName;
    QPointer<AdoQuery> m_query;
    QStringList m_aliasNames;   // offered names (alias list only)
    QStringList m_sourceNames;  // query field per offered name
    bool m_hasAliases = false;
};

// Rows held in memory with a cursor of their own.
struct RowTable
{
    QStringList fields;
    QVector<QVector<QVariant>> rows;

    int fieldIndex(const QString& name) const;
};

class RowTableDataSet : public report::ReportDataSet
{
public:
    RowTableDataSet(const QString& userName, const FieldAliases& aliases = {});

    // Replaces the rows and puts the cursor on the first one.
    void setTable(const RowTable& table);
    const RowTable& table() const { return m_table; }
    int currentRow() const { return m_row; }

    QString userName() const override { return m_userName; }
    QStringList fieldNames() const override;
    QVariant value(const QString& field) const override;
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int index) const override;
    void first() override;
    void next() override;
    bool eof() const override;
    int recordCount() const override { return int(m_table.rows.size()); }

private:
    void rebuildIndex();

    QString m_userName;
    RowTable m_table;
    int m_row = 0;
    QStringList m_aliasNames;
    QStringList m_sourceNames;
    bool m_hasAliases = false;
    QVector<int> m_columnOf;  // offered index -> table column (-1: none)
};

} // namespace tlp
