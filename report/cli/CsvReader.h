#pragma once
// CSV files as data sets: UTF-8 (a byte order mark is skipped), first line
// the field names, fields separated by commas, quoted fields with doubled
// quotes and line breaks inside.
//
// The values are kept as the file's UTF-8 text, one field after the other,
// and turned into strings when read: a file of many records takes little
// more memory than its own size.

#include "report/DataSet.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tlp::report::cli {

class CsvTable
{
public:
    QStringList fieldNames;

    int rowCount() const;
    QString value(int row, int field) const;

private:
    friend bool parseCsv(QByteArray bytes, const QString& nameForMessages, CsvTable* table, QString* error);
    QByteArray m_text;               // every field's text, row by row
    std::vector<qsizetype> m_ends;   // where each field ends in m_text
};

// Parses text; on failure returns false and sets *error to a message naming
// nameForMessages and the line.
bool parseCsv(QByteArray bytes, const QString& nameForMessages, CsvTable* table, QString* error);
bool readCsvFile(const QString& path, CsvTable* table, QString* error);

// The records of a CSV file as a data set (string values).
class CsvDataSet : public ReportDataSet
{
public:
    CsvDataSet(const QString& userName, CsvTable table);

    QString userName() const override { return m_userName; }
    QStringList fieldNames() const override { return m_table.fieldNames; }
    QVariant value(const QString& field) const override { return valueAt(fieldIndex(field)); }
    int fieldIndex(const QString& name) const override { return m_index.value(name.toLower(), -1); }
    QVariant valueAt(int index) const override;

    void first() override { m_row = 0; }
    void next() override;
    bool eof() const override { return m_row >= m_table.rowCount(); }
    int recordCount() const override { return m_table.rowCount(); }

private:
    QString m_userName;
    CsvTable m_table;
    QHash<QString, int> m_index;   // lower-case name -> position
    int m_row = 0;
};

} // namespace tlp::report::cli
