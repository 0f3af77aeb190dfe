/*
 * Turns template bytes into an FrNode tree with a small byte-level XML reader, and resolves
 * inheritance between templates. TemplateReader::parse runs a Tokenizer over the bytes, which
 * keeps the prolog, the trailer and the white space between elements alongside the tree.
 * collectLists then gathers data sets and variables from child lists, the root's PropData and the
 * root's own attributes. resolveInheritance loads the named parent from the same folder, parses
 * and resolves it recursively, and merges the inheriting tree into a clone of it with
 * applyInherited. Text is read as UTF-8 when valid, otherwise in the code page set through
 * Template::setAnsiCodePage or the process's own.
 */
#include "report/model/TemplateReader.h"

#include "report/model/InheritedAlone.h"

#include "base/AnsiCodePage.h"
#include "platform/AnsiCodePage.h"
#include "report/model/PropData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <atomic>
#include <vector>

namespace tlp::report {

namespace {

// 0: the process's ANSI code page.
std::atomic<int> g_codePage{0};

// A positive stored value wins; zero or a negative value falls back to the process's ANSI code
// page, looked up at each call.
int templateCodePage()
{
    const int cp = g_codePage.load();
    return cp > 0 ? cp : tlp::ansiCodePage().number();
}

// Bytes from 0x80 up count as name characters, so multi-byte names pass through byte by byte; tag
// and attribute names are decoded as UTF-8 afterwards.
bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || (unsigned char)c >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Checks strict UTF-8: the lead byte gives the length, each continuation byte must match 10xxxxxx,
// and overlong forms, surrogates and code points above 0x10FFFF are refused. Example: C0 80
// decodes to 0 with length 2, which is below 0x80, so it fails; ED A0 80 gives 0xD800, a
// surrogate, so it fails.
bool isValidUtf8(const char* s, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the buffer counts as invalid instead of being read past
        // the end.
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Reads one template's bytes in a single forward pass. m_d is a reference, so the byte array must
// outlive the tokenizer. m_pos is the read position shared by run, parseStartTag and parseEndTag,
// while parseValue and skipSpecial work on a position passed by reference.
class Tokenizer
{
public:
    Tokenizer(const QByteArray& bytes, const QString& file) : m_d(bytes), m_file(file) {}

    bool run(std::unique_ptr<FrNode>* rootOut, QByteArray* prolog, QByteArray* trailer,
             qsizetype* rootPropDataOffset, QStringList* warnings);
    // Lets collectLists report a PropData error with the same file, line and column format.
    bool failAt(qsizetype offset, const QString& message) { return fail(offset, message); }
    QString error() const { return m_error; }

private:
    bool fail(qsizetype offset, const QString& message);
    bool parseStartTag(std::vector<FrNode*>& stack, std::unique_ptr<FrNode>* rootOut, QByteArray& space);
    bool parseEndTag(std::vector<FrNode*>& stack, QByteArray& space);
    bool parseValue(qsizetype& p, char quote, FrAttr& attr);
    bool skipSpecial(qsizetype& p);  // comments, processing instructions; refuses DTDs

    const QByteArray& m_d;
    QString m_file;
    QString m_error;
    qsizetype m_pos = 0;
    // File offset of the root's non-empty PropData value, or -1 when there is none. It is used to
    // place errors found later while decoding that stream.
    qsizetype m_rootPropData = -1;
    // Only the first stray text gets a warning, however many there are.
    bool m_textWarned = false;
    QStringList* m_warnings = nullptr;
};

bool Tokenizer::fail(qsizetype offset, const QString& message)
{
    offset = qBound<qsizetype>(0, offset, m_d.size());
    int line = 1;
    qsizetype lineStart = 0;
    const char* d = m_d.constData();
    for (qsizetype i = 0; i < offset; ++i)
        if (d[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    const qsizetype column = offset - lineStart + 1;
    m_error = QCoreApplication::translate("tlp::report::Template",
                                          "Vorlage \"%1\", Zeile %2, Spalte %3 (%2:%3): %4")
                  .arg(m_file)
                  .arg(line)
                  .arg(column)
                  .arg(message);
    return false;
}

// Called with p on a '<' that is followed by '!' or '?'. Comments and processing instructions are
// skipped, leaving p just past their end. Anything else starting with "<!" is refused, so no DTD
// or entity declaration is ever read.
bool Tokenizer::skipSpecial(qsizetype& p)
{
    const char* d = m_d.constData();
    const qsizetype n = m_d.size();
    if (m_d.mid(p, 4) == "<!--") {
        const qsizetype end = m_d.indexOf("-->", p + 4);
        if (end < 0)
            return fail(p, QCoreApplication::translate("tlp::report::Template", "Kommentar ohne Ende"));
        p = end + 3;
        return true;
    }
    // After the comment case, a '?' here means a processing instruction; "<!" forms other than a
    // comment fall through to the refusals below.
    if (p + 1 < n && d[p + 1] == '?') {
        const qsizetype end = m_d.indexOf("?>", p + 2);
        if (end < 0)
            return fail(
                p, QCoreApplication::translate("tlp::report::Template", "Verarbeitungsanweisung ohne Ende"));
        p = end + 2;
        return true;
    }
    if (m_d.mid(p, 9) == "<![CDATA[")
        return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                   "CDATA-Abschnitte kommen in Vorlagen nicht vor"));
    return fail(p, QCoreApplication::translate("tlp::report::Template",
                                               "Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen"));
}

// p starts just after the opening quote and ends just after the closing one. The value runs to the
// next byte equal to the quote, so it can hold its own quote character only as a reference.
bool Tokenizer::parseValue(qsizetype& p, char quote, FrAttr& attr)
{
    const char* d = m_d.constData();
    const qsizetype n = m_d.size();
    const qsizetype start = p;
    const qsizetype end = m_d.indexOf(quote, p);
    if (end < 0)
        return fail(start - 1,
                    QCoreApplication::translate("tlp::report::Template",
                                                "Attributwert \"%1\" ohne schließendes Anführungszeichen")
                        .arg(attr.name));
    // The limit applies to the raw bytes before any decoding, and the error points at the opening
    // quote.
    if (end - start > TemplateReader::kMaxAttributeSize)
        return fail(start - 1, QCoreApplication::translate("tlp::report::Template",
                                                           "Attribut \"%1\" ist zu groß (%2 MB)")
                                   .arg(attr.name)
                                   .arg((end - start) / (1024 * 1024)));
    bool ascii = true;
    bool hasRef = false;
    for (qsizetype i = start; i < end; ++i) {
        const char c = d[i];
        if ((unsigned char)c >= 0x80)
            ascii = false;
        else if (c == '&')
            hasRef = true;
        else if (c == '\0')
            // Not text: refused as the reference &#0; is, so that every
            // template that opens can also be saved and opened again.
            return fail(i, QCoreApplication::translate("tlp::report::Template",
                                                       "Attribut \"%1\" enthält ein Nullzeichen")
                               .arg(attr.name));
    }
    p = end + 1;
    // Plain ASCII without references is taken as is, skipping both the UTF-8 check and the
    // reference scan.
    if (ascii && !hasRef) {
        attr.value = QString::fromLatin1(d + start, end - start);
        return true;
    }
    // The encoding is chosen once for the whole value: valid UTF-8 is decoded as UTF-8, anything
    // else in the template code page. So a single invalid byte switches every run of the value to
    // the code page.
    const bool utf8 = ascii || isValidUtf8(d + start, end - start);
    const int cp = templateCodePage();
    // U+FEFF is a character of the value wherever it stands: the plain
    // UTF-8 and UCS-4 conversions would drop it at the start of each run
    // and as a reference, so a written value could read back shorter.
    auto decodeRun = [&](qsizetype a, qsizetype b) {
        // decodeRun appends the bytes from a up to but not including b, decoded the chosen way; an
        // empty range adds nothing. Each run gets a fresh stateless decoder, so runs split by
        // references are decoded independently.
        if (a >= b)
            return;
        if (utf8)
            attr.value += QStringDecoder(QStringDecoder::Utf8,
                                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                              .decode(QByteArrayView(d + a, b - a));
        else
            attr.value += decodeCodePage(QByteArray(d + a, b - a), cp);
    };
    qsizetype run = start;
    for (qsizetype i = start; i < end; ++i) {
        if (d[i] != '&')
            continue;
        // A reference needs its ';' before the closing quote and at most 12 bytes after the '&'.
        // Example: "A & B" has no ';' and reads back unchanged.
        const qsizetype semi = m_d.indexOf(';', i);
        if (semi < 0 || semi > end || semi - i > 12)
            continue;  // a lone '&' as the designer of old versions left it
        const QByteArray ent = m_d.mid(i + 1, semi - i - 1);
        char32_t code = 0;
        if (ent.startsWith('#')) {
            bool ok = false;
            const uint v = ent.startsWith("#x") || ent.startsWith("#X") ? ent.mid(2).toUInt(&ok, 16)
                                                                          : ent.mid(1).toUInt(&ok, 10);
            // Character references are decimal or, after "#x" or "#X", hexadecimal. A number that
            // does not parse, is zero, is a surrogate or lies above 0x10FFFF is an error. Example:
            // "&#x41;" gives 'A', while "&#xD800;" fails.
            if (!ok || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
                return fail(
                    i, QCoreApplication::translate("tlp::report::Template", "ungültiger Zeichenverweis &%1;")
                           .arg(QString::fromLatin1(ent)));
            code = v;
        } else if (ent == "lt") {
            code = '<';
        } else if (ent == "gt") {
            code = '>';
        } else if (ent == "amp") {
            code = '&';
        } else if (ent == "quot") {
            code = '"';
        } else if (ent == "apos") {
            code = '\'';
        } else {
            // A well-formed name other than the five predefined entities is an error, e.g.
            // "&nbsp;". Text such as "&a b;" is not a name and stays literal.
            bool plainName = !ent.isEmpty();
            for (char c : ent)
                plainName = plainName && isNameChar(c);
            if (!plainName)
                continue;
            return fail(i, QCoreApplication::translate("tlp::report::Template", "unbekannte Entität &%1;")
                               .arg(QString::fromLatin1(ent)));
        }
        // The text before the reference is decoded first, keeping characters in order. Then i
        // jumps to the ';', and the next run starts after it.
        decodeRun(run, i);
        // Code points above U+FFFF become a surrogate pair: &#x1F600; adds two UTF-16 units.
        if (QChar::requiresSurrogates(code)) {
            attr.value += QChar(QChar::highSurrogate(code));
            attr.value += QChar(QChar::lowSurrogate(code));
        } else {
            attr.value += QChar(char16_t(code));
        }
        i = semi;
        run = semi + 1;
    }
    decodeRun(run, end);
    // A value that was not valid UTF-8 also keeps its unchanged bytes in attr.raw, next to the
    // decoded text.
    if (!utf8)
        attr.raw = QByteArray(d + start, end - start);
    Q_UNUSED(n);
    return true;
}

// Reads one start tag with m_pos on '<'. The node is created before its attributes are read: as a
// new root when the stack is empty, else as the last child of the open element. It takes over the
// white space gathered before it. On '>' the node is pushed and stays open; on "/>" it is complete
// and not pushed. The root reaches rootOut only at the end, so a failed root tag is discarded.
bool Tokenizer::parseStartTag(std::vector<FrNode*>& stack, std::unique_ptr<FrNode>* rootOut, QByteArray& space)
{
    const char* d = m_d.constData();
    const qsizetype n = m_d.size();
    const qsizetype tagStart = m_pos;
    qsizetype p = m_pos + 1;
    if (p >= n || !isNameStart(d[p]))
        return fail(tagStart, QCoreApplication::translate("tlp::report::Template", "Elementname erwartet"));
    const qsizetype nameStart = p;
    while (p < n && isNameChar(d[p]))
        ++p;
    // Depth counts the open elements: the root is at depth 0, and a tag opened with kMaxDepth
    // elements already open is refused.
    if (const int depth = TemplateReader::kMaxDepth; int(stack.size()) >= depth)
        return fail(tagStart, QCoreApplication::translate("tlp::report::Template",
                                                          "Elemente sind tiefer als %n Ebenen verschachtelt",
                                                          nullptr, depth));
    FrNode* node;
    std::unique_ptr<FrNode> owned;
    if (stack.empty()) {
        owned = std::make_unique<FrNode>();
        node = owned.get();
    } else {
        node = stack.back()->addChild(QString());
    }
    node->tag = QString::fromUtf8(d + nameStart, p - nameStart);
    node->fromFile = true;
    node->spaceBefore = space;
    space.clear();
    // Only the root tag is checked: it must be TfrxReport, or inherited for a template that
    // inherits from another.
    if (stack.empty() && node->tag != u"TfrxReport" && node->tag != u"inherited")
        return fail(tagStart,
                    QCoreApplication::translate("tlp::report::Template",
                                                "\"%1\" ist keine Berichtsvorlage (erwartet: TfrxReport)")
                        .arg(node->tag));
    while (true) {
        const qsizetype before = p;
        while (p < n && isSpace(d[p]))
            ++p;
        if (p >= n)
            return fail(tagStart, QCoreApplication::translate("tlp::report::Template",
                                                              "Datei endet mitten im Element \"%1\"")
                                      .arg(node->tag));
        // '/' and '>' are tested before attribute names, so "<A/>" and "<A>" need no space after
        // the name.
        if (d[p] == '/') {
            if (p + 1 >= n || d[p + 1] != '>')
                return fail(p, QCoreApplication::translate("tlp::report::Template", "\"/>\" erwartet"));
            node->selfClosing = true;
            m_pos = p + 2;
            break;
        }
        if (d[p] == '>') {
            node->selfClosing = false;
            m_pos = p + 1;
            stack.push_back(node);
            break;
        }
        if (!isNameStart(d[p]))
            return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                       "unerwartetes Zeichen '%1' im Element \"%2\"")
                               .arg(QChar::fromLatin1(isprint((unsigned char)d[p]) ? d[p] : '?'))
                               .arg(node->tag));
        // Each attribute must be separated by white space from the name or the previous value;
        // a="1"b="2" fails here at b.
        if (p == before)
            return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                       "Leerzeichen vor dem Attribut erwartet"));
        const qsizetype attrStart = p;
        while (p < n && isNameChar(d[p]))
            ++p;
        FrAttr attr;
        attr.name = QString::fromUtf8(d + attrStart, p - attrStart);
        while (p < n && isSpace(d[p]))
            ++p;
        if (p >= n || d[p] != '=')
            return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                       "\"=\" nach dem Attribut \"%1\" erwartet")
                               .arg(attr.name));
        ++p;
        while (p < n && isSpace(d[p]))
            ++p;
        if (p >= n || (d[p] != '"' && d[p] != '\''))
            return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                       "Anführungszeichen für den Wert von \"%1\" erwartet")
                               .arg(attr.name));
        const char quote = d[p];
        ++p;
        const qsizetype valueStart = p;
        if (!parseValue(p, quote, attr))
            return false;
        // Any attribute whose name ends in PropData must be valid hex when non-empty. A bad digit
        // is reported at its own place: the value start plus the offset returned by decodeHex.
        if (attr.name.endsWith(u"PropData") && !attr.value.isEmpty()) {
            QByteArray bin;
            qsizetype bad = 0;
            if (!decodeHex(attr.value, &bin, &bad))
                return fail(valueStart + bad,
                            QCoreApplication::translate("tlp::report::Template",
                                                        "ungültige Hex-Daten im Attribut \"%1\"")
                                .arg(attr.name));
            // Only the root's own PropData offset is kept, for errors found later when its stream
            // is decoded.
            if (stack.empty() && attr.name == u"PropData")
                m_rootPropData = valueStart;
        }
        node->attrs.append(std::move(attr));
    }
    if (owned)
        *rootOut = std::move(owned);
    return true;
}

// Reads an end tag with m_pos on "</". White space may come before '>', and the name must equal
// the open element's tag exactly, case included. The white space gathered since the last child is
// stored on the element being closed.
bool Tokenizer::parseEndTag(std::vector<FrNode*>& stack, QByteArray& space)
{
    const char* d = m_d.constData();
    const qsizetype n = m_d.size();
    const qsizetype tagStart = m_pos;
    qsizetype p = m_pos + 2;
    const qsizetype nameStart = p;
    while (p < n && isNameChar(d[p]))
        ++p;
    const QByteArray name(d + nameStart, p - nameStart);
    while (p < n && isSpace(d[p]))
        ++p;
    if (p >= n || d[p] != '>')
        return fail(tagStart,
                    QCoreApplication::translate("tlp::report::Template", "unvollständiges Ende-Tag"));
    if (stack.empty())
        return fail(tagStart,
                    QCoreApplication::translate("tlp::report::Template", "Ende-Tag \"%1\" ohne Anfang")
                        .arg(QString::fromUtf8(name)));
    FrNode* top = stack.back();
    if (QString::fromUtf8(name) != top->tag)
        return fail(tagStart, QCoreApplication::translate("tlp::report::Template",
                                                          "Ende-Tag \"%1\" passt nicht zum Element \"%2\"")
                                  .arg(QString::fromUtf8(name), top->tag));
    top->spaceBeforeEnd = space;
    space.clear();
    stack.pop_back();
    m_pos = p + 1;
    return true;
}

// Reads the whole document: the prolog up to the root tag, then tags until the root closes, then
// the rest as the trailer. White space between tags accumulates in space and is attached to the
// next start or end tag. A comment or processing instruction in between is skipped, and the white
// space on both sides of it joins. Text that is not white space is dropped with one warning.
// warnings is written without a null check.
bool Tokenizer::run(std::unique_ptr<FrNode>* rootOut, QByteArray* prolog, QByteArray* trailer,
                    qsizetype* rootPropDataOffset, QStringList* warnings)
{
    m_warnings = warnings;
    const char* d = m_d.constData();
    const qsizetype n = m_d.size();
    qsizetype p = 0;
    // A UTF-8 byte order mark is stepped over but stays in the prolog, because the prolog is cut
    // from offset 0.
    if (m_d.startsWith("\xEF\xBB\xBF"))
        p = 3;
    // What comes before the root: declaration, comments, white space.
    while (true) {
        while (p < n && isSpace(d[p]))
            ++p;
        if (p >= n)
            return fail(p, QCoreApplication::translate("tlp::report::Template",
                                                       "Datei enthält keine Vorlage (leer)"));
        // Common wrong inputs get their own message: content starting with '[', and form files in
        // text form starting with "object " or "inherited ".
        if (d[p] != '<') {
            if (d[p] == '[')
                return fail(p, QCoreApplication::translate(
                                   "tlp::report::Template",
                                   "Datei enthält nur Designer-Einstellungen, keine Vorlage"));
            if (m_d.mid(p, 7) == "object " || m_d.mid(p, 10) == "inherited ")
                return fail(p, QCoreApplication::translate(
                                   "tlp::report::Template",
                                   "Vorlagen im Textformat von Formulardateien werden nicht gelesen"));
            return fail(p,
                        QCoreApplication::translate("tlp::report::Template", "Datei ist keine XML-Vorlage"));
        }
        if (p + 1 < n && (d[p + 1] == '?' || d[p + 1] == '!')) {
            if (!skipSpecial(p))
                return false;
            continue;
        }
        break;
    }
    *prolog = m_d.left(p);
    m_pos = p;
    std::vector<FrNode*> stack;
    std::unique_ptr<FrNode> root;
    QByteArray space;
    if (!parseStartTag(stack, &root, space))
        return false;
    // The loop ends once the root closes; a self-closing root never enters it.
    while (!stack.empty()) {
        p = m_pos;
        if (p >= n)
            return fail(n,
                        QCoreApplication::translate("tlp::report::Template",
                                                    "Datei endet, bevor das Element \"%1\" geschlossen ist")
                            .arg(stack.back()->tag));
        if (d[p] == '<') {
            if (p + 1 < n && d[p + 1] == '/') {
                if (!parseEndTag(stack, space))
                    return false;
            } else if (p + 1 < n && (d[p + 1] == '!' || d[p + 1] == '?')) {
                if (!skipSpecial(p))
                    return false;
                m_pos = p;
            } else {
                if (!parseStartTag(stack, &root, space))
                    return false;
            }
            continue;
        }
        qsizetype e = m_d.indexOf('<', p);
        if (e < 0)
            e = n;
        bool blank = true;
        for (qsizetype i = p; i < e && blank; ++i)
            blank = isSpace(d[i]);
        if (blank) {
            space.append(d + p, e - p);
        } else if (!m_textWarned) {
            m_textWarned = true;
            warnings->append(QCoreApplication::translate("tlp::report::Template",
                                                         "Text zwischen Elementen wurde übergangen"));
        }
        m_pos = e;
    }
    *trailer = m_d.mid(m_pos);
    // Everything after the root's end is kept byte for byte; only text other than white space
    // gives a warning.
    for (char c : *trailer)
        if (!isSpace(c)) {
            warnings->append(QCoreApplication::translate("tlp::report::Template",
                                                         "Text nach dem Ende der Vorlage wurde übergangen"));
            break;
        }
    *rootPropDataOffset = m_rootPropData;
    *rootOut = std::move(root);
    return true;
}

// Skips an entry whose fields are both empty. It also skips one already present with the same
// DataSetName, compared ignoring case, and the same DataSet, compared exactly, so the first
// occurrence keeps its place.
void addDataSet(QList<TemplateDataSet>& list, const QString& dataSet, const QString& dataSetName)
{
    if (dataSet.isEmpty() && dataSetName.isEmpty())
        return;
    for (const TemplateDataSet& ds : list)
        if (ds.dataSetName.compare(dataSetName, Qt::CaseInsensitive) == 0 && ds.dataSet == dataSet)
            return;
    list.append({dataSet, dataSetName});
}

// Ignores an empty name. A name already present, compared ignoring case, gets the new value in
// place, so the last value read wins while the first spelling and position stay.
void addVariable(QList<TemplateVariable>& list, const QString& name, const QString& value)
{
    if (name.isEmpty())
        return;
    for (TemplateVariable& v : list)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
            v.value = value;
            return;
        }
    list.append({name, value});
}

// Data sets and variables from child elements, the root's PropData or the
// root's own DataSet/DataSetName attributes.
bool collectLists(const FrNode& root, qsizetype propDataOffset, Tokenizer& tok, QList<TemplateDataSet>* dataSets,
                  QList<TemplateVariable>* variables)
{
    // All sources feed the same lists in this order, so duplicates across them are merged by
    // addDataSet and addVariable: child elements first, then PropData, then the root's own
    // attributes.
    if (const FrNode* e = root.child(u"Datasets"))
        for (const auto& item : e->children)
            addDataSet(*dataSets, item->attr(u"DataSet"), item->attr(u"DataSetName"));
    // Variable items without a Name attribute are skipped.
    if (const FrNode* e = root.child(u"Variables"))
        for (const auto& item : e->children)
            if (item->has(u"Name"))
                addVariable(*variables, item->attr(u"Name"), item->attr(u"Value"));
    const QString hex = root.attr(u"PropData");
    if (!hex.isEmpty()) {
        QByteArray bin;
        // The result is not checked here, because parseStartTag has already refused a non-empty
        // root PropData with bad hex.
        decodeHex(hex, &bin);
        PropList props;
        QString err;
        // A stream that does not decode fails the whole parse, reported at the file position of
        // the PropData value.
        if (!decodePropStream(bin, &props, &err))
            return tok.failAt(propDataOffset,
                              QCoreApplication::translate("tlp::report::Template",
                                                          "PropData der Vorlage ist beschädigt: %1")
                                  .arg(err));
        for (const auto& [name, value] : props) {
            const bool isDs = name == u"Datasets";
            const bool isVar = name == u"Variables";
            if (!isDs && !isVar)
                continue;
            // Collection items are property lists: DataSet or Name fills the first field,
            // DataSetName or Value the second, and the later key wins if both appear. Example:
            // {Name="x", Value="1"} adds variable x with value 1.
            if (value.kind == PropValue::Collection) {
                for (const PropList& item : value.collection) {
                    QString a, b;
                    for (const auto& [k, v] : item) {
                        if (k == u"DataSet" || k == u"Name")
                            a = v.text;
                        else if (k == u"DataSetName" || k == u"Value")
                            b = v.text;
                    }
                    if (isDs)
                        addDataSet(*dataSets, a, b);
                    else
                        addVariable(*variables, a, b);
                }
                continue;
            }
            // Any other value is read as strings of attribute text: ' DataSet="a" DataSetName="b"'
            // adds data set a/b, and a variable string without Name is skipped.
            for (const QString& text : propStrings(value)) {
                QHash<QString, QString> attrs;
                for (const auto& [k, v] : parseAttributeText(text))
                    attrs.insert(k, v);
                if (isDs)
                    addDataSet(*dataSets, attrs.value(QStringLiteral("DataSet")),
                               attrs.value(QStringLiteral("DataSetName")));
                else if (attrs.contains(QStringLiteral("Name")))
                    addVariable(*variables, attrs.value(QStringLiteral("Name")), attrs.value(QStringLiteral("Value")));
            }
        }
    }
    // The root's own pair is added when either attribute is present, even if the other is missing.
    if (root.has(u"DataSetName") || root.has(u"DataSet"))
        addDataSet(*dataSets, root.attr(u"DataSet"), root.attr(u"DataSetName"));
    return true;
}

// Applies the changes of an inheriting node to the matching node of the
// parent's tree: attributes replace, <inherited Name=...> children recurse,
// other children are added.
void applyInherited(FrNode& target, const FrNode& changes, FrNode& wholeTree)
{
    for (const FrAttr& a : changes.attrs) {
        // ParentReport only names the parent file and is not copied into the merged tree.
        if (a.name == u"ParentReport")
            continue;
        target.setAttr(a.name, a.value);
    }
    for (const auto& c : changes.children) {
        if (c->tag == u"inherited") {
            // An inherited child is looked up below the target first, then anywhere in the whole
            // tree. With no match, its changes are dropped without a message.
            FrNode* match = target.findByName(c->name());
            if (!match)
                match = wholeTree.findByName(c->name());
            if (match)
                applyInherited(*match, *c, wholeTree);
            continue;
        }
        if (c->tag == u"Datasets" || c->tag == u"Variables" || c->tag == u"Styles") {
            FrNode* list = nullptr;
            // When the target has several lists with this tag, the last one receives the items.
            for (auto& own : target.children)
                if (own->tag == c->tag)
                    list = own.get();
            if (!list)
                list = target.addChild(c->tag);
            for (const auto& item : c->children) {
                // Items carrying InheritedName are skipped; the others are cloned and appended
                // after the list's existing items.
                if (item->has(u"InheritedName"))
                    continue;
                auto copy = item->clone();
                copy->parent = list;
                list->children.push_back(std::move(copy));
            }
            continue;
        }
        // An unnamed child is always added. A named one is merged only into a different node with
        // the same tag; otherwise it is copied in as new.
        FrNode* existing = c->name().isEmpty() ? nullptr : target.findByName(c->name());
        if (existing && existing != &target && existing->tag == c->tag) {
            applyInherited(*existing, *c, wholeTree);
            continue;
        }
        auto copy = c->clone();
        copy->parent = &target;
        target.children.push_back(std::move(copy));
    }
}

} // namespace

// Decides once for the whole buffer: valid UTF-8 decodes as UTF-8, anything else in the template
// code page; wasUtf8 reports which was used.
QString TemplateReader::decodeText(const QByteArray& bytes, bool* wasUtf8)
{
    const bool ok = isValidUtf8(bytes.constData(), bytes.size());
    if (wasUtf8)
        *wasUtf8 = ok;
    return ok ? QString::fromUtf8(bytes) : decodeCodePage(bytes, templateCodePage());
}

// The value is stored atomically and read again at each decode, so it affects only text decoded
// afterwards; zero restores the process's code page.
void Template::setAnsiCodePage(int codePage)
{
    g_codePage.store(codePage);
}

int Template::ansiCodePage()
{
    return templateCodePage();
}

// Refuses oversized input, tokenizes, then collects data sets and variables. Apart from the size
// error, every message comes from the tokenizer, with file, line and column. tmpl's root, merge
// state, note and warnings change only on success. Prolog, trailer and the lists are written into
// tmpl directly, and the lists are appended to; load, fromBytes and resolveInheritance each pass a
// newly made Template.
bool TemplateReader::parse(const QByteArray& bytes, const QString& nameForMessages, Template& tmpl, QString* error)
{
    Tokenizer tok(bytes, nameForMessages);
    if (bytes.size() > kMaxFileSize) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Template",
                                                 "Vorlage \"%1\" ist zu groß (%2 MB, höchstens %3 MB)")
                         .arg(nameForMessages)
                         .arg(bytes.size() / (1024 * 1024))
                         .arg(kMaxFileSize / (1024 * 1024));
        return false;
    }
    std::unique_ptr<FrNode> root;
    qsizetype propDataOffset = -1;
    QStringList warnings;
    if (!tok.run(&root, &tmpl.m_prolog, &tmpl.m_trailer, &propDataOffset, &warnings)
        || !collectLists(*root, propDataOffset, tok, &tmpl.m_dataSets, &tmpl.m_variables)) {
        if (error)
            *error = tok.error();
        return false;
    }
    // A newly parsed tree drops any earlier merge and inheritance note.
    tmpl.m_root = std::move(root);
    tmpl.m_merged.reset();
    tmpl.m_inheritanceNote.clear();
    tmpl.m_warnings = warnings;
    return true;
}

// Only a root tagged inherited needs work. The parent is found by file name in folder, parsed into
// a local Template and resolved with level + 1, so a chain or a cycle of parents stops at
// kMaxInheritance. The result goes to m_merged, while m_root keeps the inheriting tree as read.
bool TemplateReader::resolveInheritance(Template& tmpl, const QString& folder, int level, QString* error)
{
    if (!tmpl.m_root || tmpl.m_root->tag != u"inherited")
        return true;
    const QString parentRef = tmpl.m_root->attr(u"ParentReport");
    // Only the file name counts: a template cannot reach out of its folder.
    QString parentName = parentRef;
    parentName.replace(u'\\', u'/');
    // Example: ..\lib\Base becomes ../lib/Base and then just Base.
    parentName = QFileInfo(parentName).fileName();
    auto fail = [&](const QString& msg) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Template", "Vorlage \"%1\": %2")
                         .arg(tmpl.m_fileName, msg);
        return false;
    };
    if (parentName.isEmpty()) {
        // The program that used it set the parent at run time: its own
        // elements print, with a note.
        tmpl.m_merged = inheritedTreeAlone(*tmpl.m_root);
        tmpl.m_inheritanceNote = QCoreApplication::translate(
            "tlp::report::Template",
            "die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen "
            "Elemente");
        return true;
    }
    if (level >= kMaxInheritance)
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "zu viele Ebenen geerbter Vorlagen (Kreis?) bei \"%1\"")
                        .arg(parentName));
    if (folder.isEmpty())
        return fail(
            QCoreApplication::translate("tlp::report::Template",
                                        "die Elternvorlage \"%1\" kann ohne Ordner nicht gefunden werden")
                .arg(parentName));
    QDir dir(folder);
    QString parentPath = dir.filePath(parentName);
    if (!QFileInfo::exists(parentPath)) {
        // Windows file names ignore case.
        const QStringList entries = dir.entryList(QDir::Files);
        // With several matches that differ only in case, the last one in the listing is used.
        for (const QString& e : entries)
            if (e.compare(parentName, Qt::CaseInsensitive) == 0)
                parentPath = dir.filePath(e);
    }
    if (!QFileInfo::exists(parentPath))
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "die Elternvorlage \"%1\" fehlt im Ordner der Vorlage")
                        .arg(parentName));
    QFile f(parentPath);
    // The size is checked before opening, as in Template::load; parse checks again whatever
    // readAll returns.
    if (QFileInfo(f).size() > kMaxFileSize || !f.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "die Elternvorlage \"%1\" kann nicht gelesen werden")
                        .arg(parentName));
    Template parent;
    parent.m_fileName = parentPath;
    // Errors from the parent or its own parents are passed on as they are, naming the parent file
    // rather than this template.
    if (!parse(f.readAll(), parentPath, parent, error) || !resolveInheritance(parent, folder, level + 1, error))
        return false;
    // The parent's tree is cloned, so the changes land on a copy; the whole merged tree is also
    // passed for name lookups anywhere in it.
    auto merged = parent.reportRoot()->clone();
    applyInherited(*merged, *tmpl.m_root, *merged);
    // The merged root is set to TfrxReport whatever the parent's root tag was.
    merged->tag = QStringLiteral("TfrxReport");
    // Parent entries come first. The child's data sets are added unless they are duplicates, and
    // the child's variables replace parent values of the same name.
    QList<TemplateDataSet> dataSets = parent.m_dataSets;
    for (const TemplateDataSet& ds : tmpl.m_dataSets)
        addDataSet(dataSets, ds.dataSet, ds.dataSetName);
    QList<TemplateVariable> variables = parent.m_variables;
    for (const TemplateVariable& v : tmpl.m_variables)
        addVariable(variables, v.name, v.value);
    tmpl.m_dataSets = dataSets;
    tmpl.m_variables = variables;
    tmpl.m_merged = std::move(merged);
    return true;
}

} // namespace tlp::report
