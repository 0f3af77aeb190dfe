#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/SqlText.h"

#include <algorithm>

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

// The keyword test looks at up to 14 characters from a position, with each
// CR LF pair read as one blank and everything upper-cased.
constexpr qsizetype kWindow = 14;

// The window as a string, for windows with characters beyond ASCII (whose
// upper case may be longer or another letter).
QString keywordWindow(const QString& s, qsizetype i)
{
    return s.mid(i, kWindow).replace(QLatin1String("\r\n"), QLatin1String(" ")).toUpper();
}

// Whether the window at i, all ASCII, begins with `keyword`.
bool asciiWindowStartsWith(const QString& s, qsizetype i, const char* keyword)
{
    const qsizetype end = std::min(s.size(), i + kWindow);
    qsizetype j = i;
    for (const char* k = keyword; *k; ++k) {
        if (j >= end)
            return false;
        char16_t c = s.at(j).unicode();
        if (c == u'\r' && j + 1 < end && s.at(j + 1) == u'\n') {
            c = u' ';
            j += 2;
        } else {
            ++j;
        }
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != char16_t(*k))
            return false;
    }
    return true;
}

bool windowHasNonAscii(const QString& s, qsizetype i)
{
    const qsizetype end = std::min(s.size(), i + kWindow);
    for (qsizetype j = i; j < end; ++j)
        if (s.at(j).unicode() > 0x7F)
            return true;
    return false;
}

// The first keyword the window at i begins with, or nullptr.
const Keyword* keywordAt(const QString& s, qsizetype i)
{
    if (windowHasNonAscii(s, i)) {
        const QString window = keywordWindow(s, i);
        for (const Keyword& k : kKeywords)
            if (window.startsWith(QLatin1String(k.text)))
                return &k;
        return nullptr;
    }
    for (const Keyword& k : kKeywords)
        if (asciiWindowStartsWith(s, i, k.text))
            return &k;
    return nullptr;
}

} // namespace

QString ApplyTablePrefixToText(const QString& sql)
{
    QString s = sql;
    const bool mySql = CurrentDatabaseType == TDatabaseType::dbtMySQL;
    bool tablePosition = false;
    qsizetype i = 0;
    // The last character is never examined.
    while (i < s.size() - 1) {
        if (const Keyword* k = keywordAt(s, i)) {
            tablePosition = k->tablePosition;
            i += k->advance;
            continue;
        }
        if (tablePosition && s[i] == QLatin1Char('~')) {
            // The table name runs from behind this marker to the next blank.
            qsizetype end = i + 1;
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
