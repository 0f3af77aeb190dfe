#pragma once
// A data set over rows held in memory: field names and rows of values.
// Used by tests and by the command-line renderer's CSV input. An optional
// hook runs after every cursor move, as the host's after-scroll handlers do.

#include "report/DataSet.h"

#include <QHash>
#include <QList>
#include <functional>

namespace tlp::report {

class TableDataSet : public ReportDataSet
{
public:
    TableDataSet(const QString& userName, const QStringList& fieldNames, const QList<QVariantList>& rows = {});

    QString userName() const override { return m_userName; }
    QStringList fieldNames() const override { return m_fields; }
    QVariant value(const QString& field) const override;
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int index) const override;

    void first() override;
    void next() override;
    bool eof() const override { return m_row >= m_rows.size(); }
    int recordCount() const override { return int(m_rows.size()); }

    void setRows(const QList<QVariantList>& rows);
    void appendRow(const QVariantList& row) { m_rows.append(row); }
    int currentRow() const { return m_row; }
    // Runs after first() and every next(), also when the cursor reaches the end.
    void setAfterScroll(std::function<void(TableDataSet&)> hook) { m_afterScroll = std::move(hook); }

private:
    QString m_userName;
    QStringList m_fields;
    QHash<QString, int> m_index;  // lower-case name -> position
    QList<QVariantList> m_rows;
    int m_row = 0;
    std::function<void(TableDataSet&)> m_afterScroll;
};

} // namespace tlp::report
