/*
 * Merges whole PDF documents into one file by reading each part's cross-reference table,
 * renumbering its objects into one sequence and copying them out as they arrive. Objects 1, 2 and
 * 3 of the file are fixed as document information, catalog and page tree. The first part supplies
 * the first two; every part's page tree is dropped and its pages collected, and finish() writes
 * one new page tree plus the table and trailer. Offsets are recorded in m_offsets as bytes go out,
 * so the file is written once, front to back. A failed append or discard() leaves the joiner
 * refusing all further work.
 */
#include "report/output/PdfJoiner.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace tlp::report {

namespace {

// The objects every part has and the file has once.
constexpr int kInfo = 1;
constexpr int kCatalog = 2;
constexpr int kPageTree = 3;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordChar(char c)
{
    // Digits preceded by one of these belong to a name or a number, as in /F12 or 1.5, so
    // renumber() leaves them alone.
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' || c == '-';
}

// The number of the reference "N 0 R" named after key in dict, or -1.
int referenceAfter(const QByteArray& dict, const char* key)
{
    // Only the first occurrence of key counts; whitespace before the number is skipped, and
    // anything but " 0 R" after the digits gives -1.
    qsizetype at = dict.indexOf(key);
    if (at < 0)
        return -1;
    at += qsizetype(qstrlen(key));
    while (at < dict.size() && (dict[at] == ' ' || dict[at] == '\n' || dict[at] == '\r'))
        ++at;
    const qsizetype start = at;
    while (at < dict.size() && isDigit(dict[at]))
        ++at;
    if (at == start || !dict.mid(at).startsWith(" 0 R"))
        return -1;
    return dict.mid(start, at - start).toInt();
}

// Every "N 0 R" in dictionary text, renumbered by map; false when one names
// an object the map does not know.
bool renumber(const QByteArray& text, const QHash<int, int>& map, QByteArray* out)
{
    out->reserve(out->size() + text.size() + 16);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isDigit(text[i]) || (i > 0 && isWordChar(text[i - 1]))) {
            out->append(text[i++]);
            continue;
        }
        qsizetype j = i;
        while (j < n && isDigit(text[j]))
            ++j;
        // A reference needs exactly " 0 R" after the digits and no word character after the R. For
        // example, "/Parent 7 0 R" with 7 mapped to 3 becomes "/Parent 3 0 R", while "7 0 RG" is
        // copied unchanged.
        const bool reference = j + 4 <= n && text[j] == ' ' && text[j + 1] == '0' && text[j + 2] == ' '
                               && text[j + 3] == 'R' && (j + 4 == n || !isWordChar(text[j + 4]));
        if (!reference) {
            out->append(text.constData() + i, j - i);
            i = j;
            continue;
        }
        const auto it = map.constFind(text.mid(i, j - i).toInt());
        // An unmapped number fails the whole part instead of leaving a reference to an object the
        // file does not have.
        if (it == map.constEnd())
            return false;
        out->append(QByteArray::number(it.value()));
        out->append(" 0 R");
        i = j + 4;
    }
    return true;
}

// Holds what readPart() learns of one part; pageTree is filled in later by append() from the
// catalog.
struct Part
{
    QList<qint64> offsets;   // of objects 1 .. size (-1: free)
    qint64 xref = 0;
    int info = -1, root = -1, pageTree = -1;
    QByteArray header;       // bytes before the first object
};

// The cross-reference table and trailer of a part.
bool readPart(const QByteArray& pdf, Part* part)
{
    // The last startxref names the table; its offset must lie before that keyword, and the table
    // must start with the single subsection "xref\n0 ".
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0)
        return false;
    qsizetype i = sx + 9;
    while (i < pdf.size() && !isDigit(pdf[i]))
        ++i;
    qsizetype j = i;
    while (j < pdf.size() && isDigit(pdf[j]))
        ++j;
    part->xref = pdf.mid(i, j - i).toLongLong();
    if (part->xref <= 0 || part->xref >= sx || !pdf.mid(part->xref).startsWith("xref\n0 "))
        return false;
    qsizetype line = part->xref + 7;
    const qsizetype lineEnd = pdf.indexOf('\n', line);
    const int count = pdf.mid(line, lineEnd - line).trimmed().toInt();
    qsizetype entry = lineEnd + 1;
    // Four entries at least cover the free object 0 and objects 1 to 3, and all entries of 20
    // bytes each must fit before startxref.
    if (count < 4 || entry + qsizetype(count) * 20 > sx)
        return false;
    for (int k = 1; k < count; ++k) {
        // In a 20-byte entry the first ten bytes are the offset and byte 17 is the type, 'n' for
        // an object in use; free or out-of-range entries are stored as -1.
        const char* e = pdf.constData() + entry + qsizetype(k) * 20;
        const qint64 offset = QByteArray(e, 10).toLongLong();
        part->offsets.append(e[17] == 'n' && offset > 0 && offset < part->xref ? offset : -1);
    }
    const QByteArray trailer = pdf.mid(entry + qsizetype(count) * 20, sx - entry - qsizetype(count) * 20);
    // Parts with an encryption dictionary or an earlier table (/Prev) are refused, since only this
    // one plain table is read.
    if (trailer.contains("/Encrypt") || trailer.contains("/Prev"))
        return false;
    part->info = referenceAfter(trailer, "/Info");
    part->root = referenceAfter(trailer, "/Root");
    // The header runs up to the lowest object offset, so it holds the version line and any
    // comments before the first object.
    qint64 first = part->xref;
    for (qint64 o : part->offsets)
        if (o > 0)
            first = qMin(first, o);
    part->header = pdf.left(first);
    // Info and Root must both name objects that are in use in the table.
    return part->info > 0 && part->root > 0 && part->info <= part->offsets.size()
           && part->root <= part->offsets.size() && part->offsets[part->info - 1] > 0
           && part->offsets[part->root - 1] > 0;
}

} // namespace

PdfJoiner::PdfJoiner(const QString& fileName, const QDateTime& creationDate)
    : m_file(fileName), m_creationDate(creationDate)
{
}

// Setting m_failed makes every later append() and finish() refuse as well.
bool PdfJoiner::fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    m_failed = true;
    return false;
}

bool PdfJoiner::write(const QByteArray& bytes)
{
    if (m_file.write(bytes) != bytes.size())
        return false;
    m_pos += bytes.size();
    return true;
}

// m_offsets grows with zeros for numbers not yet written, and finish() rejects any that stay zero.
// The offset is taken before the "N 0 obj" line is written.
bool PdfJoiner::writeObject(int number, const QByteArray& body)
{
    if (m_offsets.size() < number)
        m_offsets.resize(number, 0);
    m_offsets[number - 1] = m_pos;
    return write(QByteArray::number(number) + " 0 obj\n") && write(body);
}

bool PdfJoiner::append(const QByteArray& pdf, QString* error)
{
    const QString unreadable =
        QCoreApplication::translate("tlp::report::Output", "Die PDF-Ausgabe hat eine unerwartete Form.");
    const QString unwritable =
        QCoreApplication::translate("tlp::report::Output", "Die Datei %1 kann nicht geschrieben werden.")
            .arg(m_file.fileName());
    if (m_failed)
        return fail(error, unwritable);
    Part part;
    if (!readPart(pdf, &part))
        return fail(error, unreadable);

    // Object spans: from an object's offset to the next one's (or the table's).
    QList<qint64> starts;
    for (qint64 o : part.offsets)
        if (o > 0)
            starts.append(o);
    starts.append(part.xref);
    std::sort(starts.begin(), starts.end());
    auto body = [&](int number) {
        const qint64 start = part.offsets[number - 1];
        // upper_bound always finds a later start, because every in-use offset lies below
        // part.xref, which is itself in starts.
        const qint64 end = *std::upper_bound(starts.begin(), starts.end(), start);
        const QByteArray text = pdf.mid(start, end - start);
        const QByteArray head = QByteArray::number(number) + " 0 obj\n";
        // The span includes the object's "endobj" line. A span not starting with its own "N 0 obj"
        // line yields empty, which callers treat as unreadable.
        return text.startsWith(head) ? text.mid(head.size()) : QByteArray();
    };
    const QByteArray catalog = body(part.root);
    part.pageTree = referenceAfter(catalog, "/Pages");
    if (part.pageTree <= 0 || part.pageTree > part.offsets.size() || part.offsets[part.pageTree - 1] <= 0)
        return fail(error, unreadable);
    const QByteArray pageTree = body(part.pageTree);
    const qsizetype kidsStart = pageTree.indexOf("/Kids");
    const qsizetype kidsOpen = pageTree.indexOf('[', kidsStart);
    const qsizetype kidsClose = pageTree.indexOf(']', kidsOpen);
    if (kidsStart < 0 || kidsOpen < 0 || kidsClose < 0)
        return fail(error, unreadable);

    // Numbers in the file: the part's own document objects are the file's
    // (taken from the first part only), the others are numbered on.
    QHash<int, int> map;
    // In every part, the page tree, info and catalog take the fixed numbers 3, 1 and 2, so
    // references to them (a page's /Parent) land on the file's objects. All others get fresh
    // numbers from m_nextNumber in object order. For example, a first part of objects 1 to 10 with
    // those three as 1 to 3 keeps 4 to 10; a second such part gets 11 to 17.
    map.insert(part.pageTree, kPageTree);
    map.insert(part.info, kInfo);
    map.insert(part.root, kCatalog);
    const bool first = m_nextNumber == 0;
    if (first)
        m_nextNumber = kPageTree + 1;
    for (int k = 1; k <= part.offsets.size(); ++k)
        if (part.offsets[k - 1] > 0 && !map.contains(k))
            map.insert(k, m_nextNumber++);

    QByteArray kids;
    if (!renumber(pageTree.mid(kidsOpen + 1, kidsClose - kidsOpen - 1), map, &kids))
        return fail(error, unreadable);
    // Each line of the renumbered Kids array holds one reference, and its leading number is kept
    // as a page.
    for (const QByteArray& ref : kids.split('\n')) {
        const QByteArray r = ref.trimmed();
        if (!r.isEmpty())
            m_pages.append(r.left(r.indexOf(' ')).toInt());
    }

    // The file is opened only once the first part has been read, so a first part of the wrong form
    // leaves no file behind.
    if (first) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(error, unwritable);
        const qsizetype procSet = pageTree.indexOf("/ProcSet");
        if (procSet >= 0)
            m_procSet = pageTree.mid(procSet, pageTree.indexOf('\n', procSet) + 1 - procSet);
        if (!write(part.header))
            return fail(error, unwritable);
    }
    // The part's objects in the order it has them.
    QList<QPair<qint64, int>> order;
    for (int k = 1; k <= part.offsets.size(); ++k)
        if (part.offsets[k - 1] > 0)
            order.append({part.offsets[k - 1], k});
    // Sorting by offset writes the objects in the part's own order, so equal parts give equal
    // bytes.
    std::sort(order.begin(), order.end());
    for (const auto& [offset, k] : order) {
        // Each part's page tree is replaced by the one finish() writes, and later parts' info and
        // catalog give way to the first part's.
        if (k == part.pageTree || (!first && (k == part.info || k == part.root)))
            continue;
        QByteArray text = body(k);
        if (text.isEmpty())
            return fail(error, unreadable);
        if (k == part.info && m_creationDate.isValid())
            stampCreationDate(&text);
        // References are renumbered in the dictionary; stream data stays as it is.
        const qsizetype stream = text.indexOf(">>\nstream\n");
        // headEnd keeps the closing ">>" in the renumbered head; the stream keyword and data
        // follow byte for byte.
        const qsizetype headEnd = stream < 0 ? text.size() : stream + 2;
        QByteArray out;
        if (!renumber(text.left(headEnd), map, &out))
            return fail(error, unreadable);
        out.append(text.constData() + headEnd, text.size() - headEnd);
        if (!writeObject(map.value(k), out))
            return fail(error, unwritable);
    }
    return true;
}

void PdfJoiner::stampCreationDate(QByteArray* info) const
{
    // Only an existing "/CreationDate (D:" entry is rewritten, up to its first ')'. The new value
    // is the UTC time as yyyyMMddHHmmss followed by "Z".
    const QByteArray tag = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype start = info->indexOf(tag);
    const qsizetype end = start < 0 ? -1 : info->indexOf(')', start);
    if (end < 0)
        return;
    const QByteArray stamp = "/CreationDate (D:" + m_creationDate.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    info->replace(start, end + 1 - start, stamp);
}

void PdfJoiner::discard()
{
    // Before the first part has opened the file there is nothing to remove. Otherwise the partial
    // file is deleted and the joiner marked failed.
    if (!m_file.isOpen())
        return;
    m_file.close();
    m_file.remove();
    m_failed = true;
}

bool PdfJoiner::finish(QString* error)
{
    const QString unwritable =
        QCoreApplication::translate("tlp::report::Output", "Die Datei %1 kann nicht geschrieben werden.")
            .arg(m_file.fileName());
    if (m_failed)
        return fail(error, unwritable);
    if (m_pages.isEmpty())
        return fail(error,
                    QCoreApplication::translate("tlp::report::Output", "Der Bericht hat keine Seiten."));
    // The new page tree lists every collected page in append order, one per line, with the first
    // part's ProcSet line when it had one.
    QByteArray tree = "<<\n/Type /Pages\n/Kids \n[\n";
    for (int page : m_pages)
        tree += QByteArray::number(page) + " 0 R\n";
    tree += "]\n/Count " + QByteArray::number(m_pages.size()) + "\n" + m_procSet + ">>\nendobj\n";
    if (!writeObject(kPageTree, tree))
        return fail(error, unwritable);
    const qint64 xref = m_pos;
    // The size counts object 0. Each entry is ten offset digits plus " 00000 n \n", 20 bytes. For
    // example, objects 1 to 17 give "0 18".
    QByteArray table = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 offset : m_offsets) {
        // A zero offset means a number was handed out but its object never written.
        if (offset <= 0)
            return fail(error, QCoreApplication::translate("tlp::report::Output",
                                                           "Die PDF-Ausgabe hat eine unerwartete Form."));
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // Info and Root point to objects 1 and 2, which the first part provided.
    table += "trailer\n<<\n/Size " + QByteArray::number(m_offsets.size() + 1) + " \n/Info 1 0 R\n/Root 2 0 R\n>>\n";
    table += "startxref\n" + QByteArray::number(xref) + " \n%%EOF\n";
    // The flush must succeed too, so a full disk is reported before the file is closed.
    if (!write(table) || !m_file.flush())
        return fail(error, unwritable);
    m_file.close();
    return true;
}

} // namespace tlp::report
