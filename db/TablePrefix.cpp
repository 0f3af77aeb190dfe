#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/SqlText.h"

namespace tlp {

namespace {

struct Keyword
{
    const char* text;
    bool tablePosition;
    int advance;
};

// Tried in this order; the first that matches wins.
const Keyword kKeywords[] = {
    {" FROM ", true, 5},    {"UPDATE ", true, 6},   {"INSERT INTO ", true, 11}, {" TABLE ", true, 6},
    {" SEQUENCE ", true, 9}, {" TRIGGER ", true, 8}, {" SELECT ", true, 7},     {" CREATE ", true, 7},
    {" INDEX ", true, 6},   {" WHERE ", false, 7},  {" SET ", false, 5},        {" VALUES ", false, 8},
    {" BEGIN ", false, 6},  {" END IF", false, 7},
};

} // namespace

QString ApplyTablePrefixToText(const QString& sql)
{
    QString s = sql;
    const bool mySql = CurrentDatabaseType == TDatabaseType::dbtMySQL;
    bool tablePosition = false;
    int i = 0;
    // The last character is never examined.
    while (i < s.size() - 1) {
        const QString window = s.mid(i, 14).replace(QLatin1String("\r\n"), QLatin1String(" ")).toUpper();
        bool matched = false;
        for (const Keyword& k : kKeywords) {
            if (window.startsWith(QLatin1String(k.text))) {
                tablePosition = k.tablePosition;
                i += k.advance;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (tablePosition && s[i] == QLatin1Char('~')) {
            // The table name runs from behind this marker to the next blank.
            int end = i + 1;
            while (end < s.size() && !s[end].isSpace())
                ++end;
            QString name = s.mid(i + 1, end - i - 1);
            name = mySql ? name.toLower() : name.toUpper();
            s.replace(i, end - i, name);
            s.insert(i, CurrentTablePrefix);
        }
        ++i;
    }
    return s;
}

void ApplyTablePrefix(AdoQuery& query)
{
    if (query.SQL.isEmpty())
        return;
    const QString text = ApplyTablePrefixToText(query.sqlText());
    query.SQL = text.split(QStringLiteral("\r\n"));
}

} // namespace tlp
