#include "fuzz/Targets.h"

#include "report/cli/CsvReader.h"

namespace tlp::fuzz {

void csv(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tlp::report::cli::CsvTable table;
    QString error;
    if (!tlp::report::cli::parseCsv(bytes, QStringLiteral("fuzz.csv"), &table, &error)) {
        if (!error.contains(u"fuzz.csv"))
            broken("a refused CSV file is not named in the message");
        return;
    }
    for (const QVariantList& row : table.rows)
        if (row.size() != table.fieldNames.size())
            broken("a CSV row has another number of values than there are field names");
}

} // namespace tlp::fuzz
