#include "report/cli/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

namespace tlp::report::cli {

bool parseCsv(QByteArray bytes, const QString& nameForMessages, CsvTable* table, QString* error)
{
    table->fieldNames.clear();
    table->rows.clear();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    bytes = QByteArray();   // a large file is not held twice
    if (decoder.hasError()) {
        if (error)
            *error = QStringLiteral("%1: die Datei ist nicht in UTF-8 geschrieben.").arg(nameForMessages);
        return false;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;        // inside a quoted field
    bool wasQuoted = false;     // the current field was quoted
    int line = 1;
    int recordLine = 1;
    const int n = int(text.size());
    auto fail = [&](const QString& what, int atLine) {
        if (error)
            *error = QStringLiteral("%1, Zeile %2: %3").arg(nameForMessages).arg(atLine).arg(what);
        return false;
    };
    // A field is kept at its exact size; the buffer it was built in is reused
    // (a file of many records is held in memory as a whole).
    auto takeField = [&] {
        record.append(QString(field.constData(), field.size()));
        field.resize(0);
    };
    auto endRecord = [&] {
        takeField();
        wasQuoted = false;
        // A line with nothing on it is no record.
        if (!(record.size() == 1 && record.first().isEmpty()))
            records.append(record);
        record.clear();
    };
    QList<int> recordLines;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return fail(QStringLiteral("Anführungszeichen mitten im Feld"), line);
            quoted = true;
            wasQuoted = true;
        } else if (c == u',') {
            takeField();
            wasQuoted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            const int before = int(records.size());
            endRecord();
            if (records.size() > before)
                recordLines.append(recordLine);
            ++line;
            recordLine = line;
        } else {
            if (wasQuoted)
                return fail(QStringLiteral("Text nach dem schließenden Anführungszeichen"), line);
            field.append(c);
        }
    }
    if (quoted)
        return fail(QStringLiteral("Anführungszeichen nicht geschlossen"), recordLine);
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted) {
        const int before = int(records.size());
        endRecord();
        if (records.size() > before)
            recordLines.append(recordLine);
    }
    if (records.isEmpty())
        return fail(QStringLiteral("keine Kopfzeile mit Feldnamen"), 1);

    table->fieldNames = records.first();
    for (int i = 0; i < table->fieldNames.size(); ++i) {
        const QString name = table->fieldNames.at(i).trimmed();
        if (name.isEmpty())
            return fail(QStringLiteral("Feld %1 der Kopfzeile hat keinen Namen").arg(i + 1), recordLines.first());
        for (int j = 0; j < i; ++j)
            if (table->fieldNames.at(j).compare(name, Qt::CaseInsensitive) == 0)
                return fail(QStringLiteral("Feldname \"%1\" doppelt").arg(name), recordLines.first());
        table->fieldNames[i] = name;
    }
    for (int r = 1; r < records.size(); ++r) {
        QStringList& rec = records[r];
        if (rec.size() != table->fieldNames.size())
            return fail(QStringLiteral("%1 Felder statt %2").arg(rec.size()).arg(table->fieldNames.size()),
                        recordLines.at(r));
        QVariantList row;
        row.reserve(rec.size());
        for (QString& v : rec)
            row.append(QVariant(std::move(v)));
        table->rows.append(std::move(row));
        rec = QStringList();
    }
    return true;
}

bool readCsvFile(const QString& path, CsvTable* table, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: Datei kann nicht gelesen werden (%2).").arg(path, f.errorString());
        return false;
    }
    return parseCsv(f.readAll(), path, table, error);
}

} // namespace tlp::report::cli
