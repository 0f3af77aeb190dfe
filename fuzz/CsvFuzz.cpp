/*
 * Parses the input as CSV and checks three properties: a refusal names the file, there are no more
 * records than line breaks, and all values together are no longer than the input.
 */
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
    // Each '\r' and each '\n' counts, so a CRLF counts as two breaks.
    if (table.rowCount() > bytes.count('\n') + bytes.count('\r'))
        broken("more CSV records than line breaks");
    // Values are parts of the input: together they are no longer than it.
    qsizetype chars = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int f = 0; f < table.fieldNames.size(); ++f)
            chars += table.value(r, f).size();
    if (chars > bytes.size())
        broken("the CSV values hold more text than the file");
}

} // namespace tlp::fuzz
