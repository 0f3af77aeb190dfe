#pragma once
// CSV files as data sets: UTF-8 (a byte order mark is skipped), first line
// the field names, fields separated by commas, quoted fields with doubled
// quotes and line breaks inside.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tlp::report::cli {

struct CsvTable
{
    QStringList fieldNames;
    QList<QVariantList> rows;   // QString values
};

// Parses text; on failure returns false and sets *error to a message naming
// nameForMessages and the line.
bool parseCsv(QByteArray bytes, const QString& nameForMessages, CsvTable* table, QString* error);
bool readCsvFile(const QString& path, CsvTable* table, QString* error);

} // namespace tlp::report::cli
