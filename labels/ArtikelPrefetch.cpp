// The batch prefetch of a report run: the accessories, parts lists and
// texts of all articles of the item query, read with a few statements.
#include "labels/ArtikelData.h"

#include "base/TextFunctions.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/SqlText.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

#include <QSet>

namespace tlp {

namespace {

// Article numbers per batch statement.
constexpr int kPrefetchChunk = 250;

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The server compares keys without regard to case, accents and trailing
// blanks; rows of a batch are told apart exactly, so only plain keys that
// no other key of the batch could be taken for go into one.
bool batchableKey(const QString& key)
{
    if (key.isEmpty() || key.contains(QLatin1String("DROP"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : key)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The batchable keys among `candidates`, each once, without those that differ
// from another one in case only.
QStringList plainKeys(const QStringList& candidates)
{
    QStringList keys;
    QSet<QString> seen;
    QHash<QString, int> folded;
    for (const QString& key : candidates) {
        if (!batchableKey(key) || seen.contains(key))
            continue;
        seen.insert(key);
        keys.append(key);
        ++folded[key.toCaseFolded()];
    }
    keys.removeIf([&](const QString& k) { return folded.value(k.toCaseFolded()) > 1; });
    return keys;
}

QString inList(const QStringList& keys)
{
    QStringList literals;
    literals.reserve(keys.size());
    for (const QString& k : keys)
        literals.append(QuotedSqlString(k));
    return QLatin1Char('(') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Splits the batch rows by their key column; false when a row's key is none
// of `keys` (the server matched it some other way).
bool splitRows(const RowTable& all, int keyColumn, const QSet<QString>& keys, QHash<QString, RowTable>* out)
{
    QHash<QString, RowTable> parts;
    for (const auto& row : all.rows) {
        const QString key = rightTrimmed(row.at(keyColumn).toString());
        if (!keys.contains(key))
            return false;
        RowTable& part = parts[key];
        part.rows.append(row);
    }
    *out = std::move(parts);
    return true;
}

} // namespace

// A range print reads the accessories, parts lists and texts of all its
// articles with a few statements in place of several per article. Articles
// whose rows cannot be told apart exactly are left to the reading per
// article, and so is everything when a batch statement fails: that reading
// reports the failure as before.
void ArtikelData::prefetchDetails()
{
    if (m_ctx.iSoftware != 1 || !qryArtikel.Active())
        return;
    const int column = qryArtikel.fieldIndex(QStringLiteral("ArtNr"));
    if (column < 0)
        return;
    QStringList candidates;
    for (int r = 0; r < qryArtikel.RecordCount(); ++r) {
        const QVariant v = qryArtikel.value(r, column);
        if (!v.isNull())
            candidates.append(v.toString().trimmed());
    }
    const QStringList keys = plainKeys(candidates);
    if (keys.size() < 2)
        return;
    for (qsizetype i = 0; i < keys.size(); i += kPrefetchChunk)
        prefetchChunk(keys.mid(i, kPrefetchChunk));
}

bool ArtikelData::openBatch(AdoQuery& query, const QStringList& lines)
{
    try {
        WaitCursor wait;
        query.Close();
        query.SQL = lines;
        ApplyTablePrefix(query);
        ++m_statements;
        query.Open();
        query.First();
        return true;
    } catch (const DatabaseError&) {
        query.Close();
        return false;
    }
}

void ArtikelData::prefetchChunk(const QStringList& keys)
{
    const QSet<QString> keySet(keys.begin(), keys.end());
    const QString in = inList(keys);
    const QString keyField = QStringLiteral("BatchMasterArtNr");

    if (!openBatch(qryMArtZub, zubStatement(QStringLiteral("MARTZUB.MASTERARTNR BatchMasterArtNr, "),
                                            QStringLiteral("where MASTERARTNR in ") + in,
                                            QStringLiteral("order by MARTZUB.MASTERARTNR, MARTZUB.SORTIERUNG"))))
        return;
    QStringList zubFields = kZubFields;
    zubFields.append(keyField);
    QHash<QString, RowTable> zub;
    if (!splitRows(snapshot(qryMArtZub, zubFields), int(zubFields.size()) - 1, keySet, &zub))
        return;

    if (!openBatch(qryMArtStLis, stLisStatement(QStringLiteral("WHERE P.MASTERARTNR in ") + in,
                                                QStringLiteral("ORDER BY P.MASTERARTNR, P.SORTIERUNG"))))
        return;
    QHash<QString, RowTable> stlis;
    if (!splitRows(snapshot(qryMArtStLis, kStLisFields), int(kStLisFields.indexOf(QStringLiteral("MasterArtikelNr"))),
                   keySet, &stlis))
        return;

    if (!openBatch(qryMArtText, textStatement(QStringLiteral("WHERE ARTNR in ") + in,
                                              QStringLiteral("ORDER BY ARTNR, KURZNAME"))))
        return;
    QHash<QString, RowTable> text;
    if (!splitRows(snapshot(qryMArtText, kTextFields), int(kTextFields.indexOf(QStringLiteral("ArtNr"))), keySet,
                   &text))
        return;

    // The label texts of the accessory articles, read together as well.
    QStringList accessories;
    QSet<QString> accessorySeen;
    const int zubArtNr = int(kZubFields.indexOf(QStringLiteral("ArtNr")));
    for (const RowTable& part : std::as_const(zub))
        for (const auto& row : part.rows) {
            const QString a = row.at(zubArtNr).toString().trimmed();
            if (!m_accessoryTexts.contains(a) && !accessorySeen.contains(a)) {
                accessorySeen.insert(a);
                accessories.append(a);
            }
        }
    prefetchAccessoryTexts(accessories);

    for (const QString& key : keys) {
        ArtikelDetails d;
        d.zub = zub.value(key);
        d.zub.fields = kZubFields;
        for (auto& row : d.zub.rows)
            row.removeLast();
        fillZubTexts(d.zub);
        d.stlis = stlis.value(key);
        d.stlis.fields = kStLisFields;
        d.text = text.value(key);
        d.text.fields = kTextFields;
        fillPlainTexts(d.text);
        m_cache.insert(key, d);
    }
    m_report.setDataSetEnabled(kArtikelZubehoer, true);
    m_report.setDataSetEnabled(kArtikelStueckliste, true);
    m_report.setDataSetEnabled(kArtikelText, true);
}

// Fills in the accessory texts that one label text row gives plainly; the
// others (none, several or an empty one) are looked up one by one as before.
void ArtikelData::prefetchAccessoryTexts(const QStringList& artNrs)
{
    const QStringList keys = plainKeys(artNrs);
    for (qsizetype i = 0; i < keys.size(); i += kPrefetchChunk) {
        const QStringList chunk = keys.mid(i, kPrefetchChunk);
        if (!openBatch(m_qry1Ado, {
                QStringLiteral("select MARTTEXT.ARTNR BatchArtNr, MARTTEXT.Text from ~MARTTEXT MARTTEXT"),
                QStringLiteral("where MARTTEXT.ARTNR in ") + inList(chunk),
                QStringLiteral("and   MARTTEXT.DRUOPT_ETIKETT=1"),
            }))
            return;
        const QSet<QString> keySet(chunk.begin(), chunk.end());
        QHash<QString, RowTable> rows;
        if (!splitRows(snapshot(m_qry1Ado, {QStringLiteral("BatchArtNr"), QStringLiteral("Text")}), 0, keySet, &rows))
            continue;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (it->rows.size() != 1)
                continue;
            const QString rtf = it->rows.first().at(1).toString();
            if (!rtf.isEmpty())
                m_accessoryTexts.insert(it.key(), RtfToText(nullptr, rtf, true));
        }
    }
}

} // namespace tlp
