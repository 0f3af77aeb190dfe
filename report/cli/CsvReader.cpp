/*
 * Reads CSV bytes into a CsvTable and serves its rows as a data set. parseCsv first checks that
 * the whole input is UTF-8, then walks it byte by byte, appending each field's text to the table's
 * buffer and its end offset to the end list; the header record is moved into fieldNames and
 * removed again. Syntax errors stop at once, while a record of the wrong width is remembered and
 * reported only after the header passes its checks. CsvDataSet keeps a current row that first()
 * and next() move, and reads values through the table by position.
 */
#include "report/cli/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

namespace tlp::report::cli {

namespace {

// Whether bytes are UTF-8 throughout. Checked in pieces that end after an
// ASCII character (never part of a longer sequence), so that no decoded copy
// of a large file is held.
bool isUtf8(const QByteArray& bytes)
{
    // Pieces of 1 MiB are decoded by a fresh stateless decoder, so each piece must end on a whole
    // character.
    constexpr qsizetype kPiece = 1 << 20;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = qMin(n, start + kPiece);
        if (end < n) {
            qsizetype cut = end;
            // Moves the cut back until the byte before it is ASCII; a piece ending in the first
            // two bytes of a three-byte character is cut before them, and they start the next
            // piece.
            while (cut > start && uchar(bytes[cut - 1]) >= 0x80)
                --cut;
            // A piece with no ASCII byte at all is instead stretched forward to the next ASCII
            // byte or to the end of the input.
            if (cut == start) {
                while (end < n && uchar(bytes[end - 1]) >= 0x80)
                    ++end;
            } else {
                end = cut;
            }
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = decoder(QByteArrayView(bytes.constData() + start, end - start));
        if (decoder.hasError())
            return false;
        start = end;
    }
    return true;
}

} // namespace

int CsvTable::rowCount() const
{
    // Fields are stored row after row, so the row count is the number of field ends divided by the
    // header width: 6 ends under 3 names give 2 rows; no header means no rows.
    return fieldNames.isEmpty() ? 0 : int(m_ends.size() / size_t(fieldNames.size()));
}

QString CsvTable::value(int row, int field) const
{
    const qsizetype columns = fieldNames.size();
    if (row < 0 || row >= rowCount() || field < 0 || field >= columns)
        return {};
    // Field i ends at m_ends[i] and begins where field i-1 ended. With header a,b and rows 1,2 and
    // 3,4 the text is "1234" and the ends [1,2,3,4]; value(1,0) takes i = 2, begin 2, length 1,
    // giving "3".
    const size_t i = size_t(row * columns + field);
    const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
    return QString::fromUtf8(m_text.constData() + begin, m_ends[i] - begin);
}

bool parseCsv(QByteArray bytes, const QString& nameForMessages, CsvTable* table, QString* error)
{
    // The table is emptied first, so a failure at any point leaves it without names or rows.
    table->fieldNames.clear();
    table->m_text.clear();
    table->m_ends.clear();
    if (!isUtf8(bytes)) {
        if (error)
            *error = QStringLiteral("%1: die Datei ist nicht in UTF-8 geschrieben.").arg(nameForMessages);
        return false;
    }
    // A leading UTF-8 byte order mark is stepped over, not read as header text.
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;

    // Every error leaves the table empty again and names the file and a one-based line.
    auto fail = [&](const QString& what, int atLine) {
        if (error)
            *error = QStringLiteral("%1, Zeile %2: %3").arg(nameForMessages).arg(atLine).arg(what);
        table->fieldNames.clear();
        table->m_text.clear();
        table->m_ends.clear();
        return false;
    };
    // Fields go straight into the table's text; the header's are taken out
    // again once it ends.
    QByteArray& text = table->m_text;
    std::vector<qsizetype>& ends = table->m_ends;
    text.reserve(bytes.size());
    bool quoted = false;        // inside a quoted field
    bool wasQuoted = false;     // the current field was quoted
    int line = 1;
    int recordLine = 1;
    int records = 0;            // header included
    qsizetype columns = 0;
    qsizetype recordStart = 0;  // first field of the current record in ends
    qsizetype fieldStart = 0;   // its text in text
    int headerLine = 0;
    // The first record with another number of fields: reported only when the
    // rest of the file is readable and the header is sound.
    int badLine = 0;
    qsizetype badCount = 0;
    // Closes the current field at the buffer's present size; the next field starts right there.
    auto takeField = [&] {
        ends.push_back(text.size());
        fieldStart = text.size();
    };
    // Closes the last field of a record and decides its fate: dropped, taken as header, remembered
    // as the first wrong-width record, or counted.
    auto endRecord = [&] {
        takeField();
        wasQuoted = false;
        const qsizetype count = qsizetype(ends.size()) - recordStart;
        const qsizetype begin = recordStart == 0 ? 0 : ends[size_t(recordStart - 1)];
        // A line with nothing on it is no record; nor is anything after a
        // record of the wrong size (the file is refused).
        if ((count == 1 && ends.back() == begin) || badLine) {
            ends.resize(size_t(recordStart));
            text.truncate(begin);
        } else if (records == 0) {
            for (qsizetype f = 0; f < count; ++f) {
                const qsizetype from = f == 0 ? 0 : ends[size_t(f - 1)];
                table->fieldNames.append(QString::fromUtf8(text.constData() + from, ends[size_t(f)] - from));
            }
            columns = count;
            headerLine = recordLine;
            ends.clear();
            text.truncate(0);
            ++records;
        } else if (count != columns) {
            badLine = recordLine;
            badCount = count;
            ends.resize(size_t(recordStart));
            text.truncate(begin);
        } else {
            ++records;
        }
        recordStart = qsizetype(ends.size());
        fieldStart = text.size();
    };
    const qsizetype n = bytes.size();
    const char* p = bytes.constData();
    for (; i < n; ++i) {
        const char c = p[i];
        // Inside quotes a doubled quote stands for one quote, a single quote closes the field, and
        // line breaks stay in the field while still advancing the line count.
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && p[i + 1] == '"') {
                    text.append('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                text.append(c);
            }
            continue;
        }
        if (c == '"') {
            // A quote may only open an empty field, and only once per field: ab"c" fails here.
            if (text.size() > fieldStart || wasQuoted)
                return fail(QStringLiteral("Anführungszeichen mitten im Feld"), line);
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            takeField();
            wasQuoted = false;
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one line break; a lone CR or a lone LF ends the record as well.
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n')
                ++i;
            endRecord();
            ++line;
            // recordLine marks where the next record starts, for errors that span lines such as an
            // unclosed quote.
            recordLine = line;
        } else {
            // After a closing quote only a comma or a line break may follow.
            if (wasQuoted)
                return fail(QStringLiteral("Text nach dem schließenden Anführungszeichen"), line);
            text.append(c);
        }
    }
    if (quoted)
        return fail(QStringLiteral("Anführungszeichen nicht geschlossen"), recordLine);
    // Flushes a last record that has no line break after it; the test holds when the record has
    // pending text, fields already closed, or a quoted field that just ended.
    if (text.size() > fieldStart || qsizetype(ends.size()) > recordStart || wasQuoted)
        endRecord();
    // Releases this function's handle on the input before the remaining checks.
    bytes = QByteArray();
    if (records == 0)
        return fail(QStringLiteral("keine Kopfzeile mit Feldnamen"), 1);

    // Header names are trimmed; an empty name, or one equal to an earlier name ignoring case,
    // refuses the file and is reported at the header's line.
    QStringList& names = table->fieldNames;
    for (int f = 0; f < names.size(); ++f) {
        const QString name = names.at(f).trimmed();
        if (name.isEmpty())
            return fail(QStringLiteral("Feld %1 der Kopfzeile hat keinen Namen").arg(f + 1), headerLine);
        for (int g = 0; g < f; ++g)
            if (names.at(g).compare(name, Qt::CaseInsensitive) == 0)
                return fail(QStringLiteral("Feldname \"%1\" doppelt").arg(name), headerLine);
        names[f] = name;
    }
    // A wrong-width record is reported last, so header faults come first; a 3-field record under a
    // 2-field header reads "3 Felder statt 2".
    if (badLine)
        return fail(QStringLiteral("%1 Felder statt %2").arg(badCount).arg(columns), badLine);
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

CsvDataSet::CsvDataSet(const QString& userName, CsvTable table) : m_userName(userName), m_table(std::move(table))
{
    // Field names are indexed in lower case; of names equal ignoring case, the first keeps the
    // entry.
    for (int i = 0; i < m_table.fieldNames.size(); ++i)
        if (!m_index.contains(m_table.fieldNames[i].toLower()))
            m_index.insert(m_table.fieldNames[i].toLower(), i);
}

QVariant CsvDataSet::valueAt(int index) const
{
    // Past the last row, once next() has reached eof, and for unknown fields (index -1) the value
    // is an empty QVariant.
    if (m_row < 0 || m_row >= m_table.rowCount() || index < 0 || index >= m_table.fieldNames.size())
        return {};
    return m_table.value(m_row, index);
}

void CsvDataSet::next()
{
    // next() stops at rowCount(), so eof() stays true and the row never runs past the end.
    if (m_row < m_table.rowCount())
        ++m_row;
}

} // namespace tlp::report::cli
