/*
 * Turns a typed page selection into zero-based page indexes. Blanks are stripped and the text is
 * split at commas and semicolons. Each part is matched as a single number or an "a-b" range. The
 * chosen pages gather in a std::set, which drops duplicates and yields them in ascending order.
 */
#include "report/output/PageSelection.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <set>

namespace tlp::report {

bool parsePageNumbers(const QString& text, int pageCount, QList<int>* pages, QString* error)
{
    pages->clear();
    QString t = text;
    t.remove(u' ');
    t.remove(u'\t');
    // Text of nothing but blanks also selects every page; with a pageCount of 0 the result is an
    // empty list and true.
    if (t.isEmpty()) {
        for (int i = 0; i < pageCount; ++i)
            pages->append(i);
        return true;
    }
    // Each failure clears pages, so a caller never sees part of a selection.
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output", "Ungültige Seitenauswahl \"%1\": %2")
                         .arg(text, reason);
        pages->clear();
        return false;
    };
    // At most nine digits per number keeps values within int; they are read as long long, so the
    // clamp to pageCount below compares exactly.
    static const QRegularExpression part(QStringLiteral("^(\\d{1,9})(?:-(\\d{1,9}))?$"));
    std::set<int> chosen;
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[,;]")));
    for (const QString& p : parts) {
        if (p.isEmpty())
            return fail(QCoreApplication::translate("tlp::report::Output", "leerer Eintrag"));
        const auto m = part.match(p);
        if (!m.hasMatch())
            return fail(QCoreApplication::translate("tlp::report::Output",
                                                    "\"%1\" ist keine Seitenzahl und kein Bereich")
                            .arg(p));
        const long long from = m.captured(1).toLongLong();
        const long long to = m.captured(2).isEmpty() ? from : m.captured(2).toLongLong();
        if (from < 1)
            return fail(QCoreApplication::translate("tlp::report::Output", "Seitenzahlen beginnen bei 1"));
        if (to < from)
            return fail(QCoreApplication::translate("tlp::report::Output",
                                                    "im Bereich \"%1\" ist das Ende kleiner als der Anfang")
                            .arg(p));
        // Pages past the end are dropped without a message: "2-9,3" with pageCount 4 gives indexes
        // 1, 2, 3, the repeated 3 adding nothing.
        for (long long i = from; i <= qMin<long long>(to, pageCount); ++i)
            chosen.insert(int(i - 1));
    }
    // This is reached only when every part lay past the end, e.g. "7" with pageCount 5.
    if (chosen.empty())
        return fail(
            QCoreApplication::translate("tlp::report::Output", "der Bericht hat nur %n Seiten", nullptr, pageCount));
    for (int i : chosen)
        pages->append(i);
    return true;
}

} // namespace tlp::report
