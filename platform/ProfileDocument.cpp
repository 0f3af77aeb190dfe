/*
 * Decodes an INI file's bytes into one text, indexes that text line by line, and edits it in place
 * so that bytes outside an edit stay untouched. fromBytes decodes the bytes, notes the file's line
 * end and calls parse(), which splits the text into Line records and groups them into Section
 * records with folded-name lookups. Readers go through findSection and the per-section key hash,
 * so only the first section and the first key of each folded name are seen. setValue checks its
 * input, may switch the encoding, changes m_text directly and then calls parse() again, because
 * every stored offset and index depends on the exact text.
 */
#include "platform/ProfileDocument.h"

#include <QCoreApplication>

namespace tlp {

namespace {

// Only space and tab count as blanks; any other whitespace stays part of names and values.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Moves two indices inward from both ends; an all-blank input gives an empty string because the
// second loop stops at a.
QString trimBlanks(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s.at(a)))
        ++a;
    while (b > a && isBlank(s.at(b - 1)))
        --b;
    return s.mid(a, b - a).toString();
}

// Case folding gives the lookup key for sections and keys, so "Setup", "SETUP" and "setup" land on
// the same hash entry.
QString fold(const QString& s)
{
    return s.toCaseFolded();
}

// Either character alone would start a new line when the text is parsed again, so names and values
// with either are rejected.
bool hasLineBreak(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

} // namespace

ProfileDocument ProfileDocument::fromBytes(const QByteArray& bytes)
{
    ProfileDocument doc;
    // m_ansi is used before the document has any text; it still points at the code page from its
    // member initializer.
    DecodedText decoded = decodeText(bytes, *doc.m_ansi);
    doc.m_text = std::move(decoded.text);
    doc.m_encoding = decoded.encoding;
    // The first '\n' decides the line end for the whole file: "a\r\nb\n" gets "\r\n". With no '\n'
    // at all m_lineEnd keeps its default, and nl > 0 keeps at(nl - 1) inside the text when the
    // file starts with '\n'.
    const qsizetype nl = doc.m_text.indexOf(u'\n');
    if (nl > 0 && doc.m_text.at(nl - 1) == u'\r')
        doc.m_lineEnd = QStringLiteral("\r\n");
    else if (nl >= 0)
        doc.m_lineEnd = QStringLiteral("\n");
    doc.parse();
    return doc;
}

bool ProfileDocument::toBytes(QByteArray* out) const
{
    // m_error is mutable, so this const method can still report the failure.
    if (!encodeText(m_text, m_encoding, out, *m_ansi)) {
        m_error = QCoreApplication::translate(
            "tlp::ProfileDocument", "Der Text lässt sich in der Kodierung der Datei nicht speichern.");
        return false;
    }
    return true;
}

QString ProfileDocument::unquote(const QString& raw)
{
    QString v = trimBlanks(raw);
    // Only one pair, and only when both ends hold the same quote: "\"x\"" gives x, "'x\"" stays as
    // it is, and a lone quote (size 1) is kept.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

void ProfileDocument::parse()
{
    // parse() always starts from scratch, so it can be called again after any edit of m_text.
    m_lines.clear();
    m_sections.clear();
    m_sectionIndex.clear();

    const QString& t = m_text;
    qsizetype pos = 0;
    while (pos < t.size()) {
        qsizetype nl = t.indexOf(u'\n', pos);
        // next skips past the '\n', while end stops before it and before a '\r' in front of it, so
        // "k=v\r\n" gives the content "k=v".
        const qsizetype next = nl < 0 ? t.size() : nl + 1;
        qsizetype end = nl < 0 ? t.size() : nl;
        if (end > pos && t.at(end - 1) == u'\r')
            --end;

        Line line;
        line.start = pos;
        line.end = end;
        const QStringView content = QStringView(t).mid(pos, end - pos);
        const QString trimmed = trimBlanks(content);
        // The order of the checks decides the kind: "[x]=1" is a section header and ";a=b" a
        // comment, because those tests come before the '=' test.
        if (trimmed.isEmpty()) {
            line.kind = Line::Blank;
        } else if (trimmed.startsWith(u';')) {
            line.kind = Line::Comment;
        } else if (trimmed.startsWith(u'[')) {
            line.kind = Line::Section;
            const qsizetype close = trimmed.indexOf(u']');
            // Without ']' the name runs to the end of the trimmed line ("[abc" gives "abc"); with
            // ']' only the text between '[' and the first ']' counts and the rest is ignored.
            line.name = trimBlanks(QStringView(trimmed).mid(1, close < 0 ? -1 : close - 1));
        } else if (const qsizetype eq = content.indexOf(u'=');
                   eq > 0 && !trimBlanks(content.left(eq)).isEmpty()) {
            // Reached only when '=' is not the line's first character and something other than
            // blanks precedes it; "  =x" stays Other.
            line.kind = Line::Key;
            line.name = trimBlanks(content.left(eq));
            // valueStart is an offset into m_text, not into the line; blanks after '=' are skipped
            // here and trailing ones are removed later by unquote. An empty value leaves v equal
            // to end.
            qsizetype v = pos + eq + 1;
            while (v < end && isBlank(t.at(v)))
                ++v;
            line.valueStart = v;
        }

        // This position in m_lines is what Section.header, Section.last and the key hash refer to.
        const int index = int(m_lines.size());
        m_lines.append(line);
        if (line.kind == Line::Section) {
            Section s;
            s.name = line.name;
            s.header = index;
            s.last = index;
            m_sections.append(s);
        } else if (!m_sections.isEmpty()) {
            Section& s = m_sections.last();
            s.last = index;
            if (line.kind == Line::Key) {
                const QString k = fold(line.name);
                // A repeated key keeps its first line: later duplicates stay Key lines but are
                // absent from keyOrder and never reached through value() or setValue().
                if (!s.keys.contains(k)) {
                    s.keys.insert(k, index);
                    s.keyOrder.append(line.name);
                }
            }
        }
        pos = next;
    }
    // The first section of a name wins: rebuild the index front to back.
    m_sectionIndex.clear();
    for (int i = 0; i < m_sections.size(); ++i) {
        const QString k = fold(m_sections.at(i).name);
        // Later sections with the same folded name stay in m_sections, but findSection never
        // returns them.
        if (!m_sectionIndex.contains(k))
            m_sectionIndex.insert(k, i);
    }
}

const ProfileDocument::Section* ProfileDocument::findSection(const QString& name) const
{
    const auto it = m_sectionIndex.constFind(fold(trimBlanks(name)));
    // The pointer goes into m_sections and is valid only until the next parse().
    return it == m_sectionIndex.cend() ? nullptr : &m_sections.at(*it);
}

std::optional<QString> ProfileDocument::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.constFind(fold(trimBlanks(key)));
    if (it == s->keys.cend())
        return std::nullopt;
    const Line& line = m_lines.at(*it);
    // The raw value runs from valueStart to the end of the line's content, so a ';' after the
    // value is part of it.
    return unquote(m_text.mid(line.valueStart, line.end - line.valueStart));
}

QStringList ProfileDocument::keys(const QString& section) const
{
    const Section* s = findSection(section);
    return s ? s->keyOrder : QStringList();
}

QStringList ProfileDocument::sections() const
{
    QStringList names;
    for (const Section& s : m_sections) {
        // A section is listed only when the index points at this very record, which makes it the
        // first of its folded name; the pointer difference gives its position.
        if (m_sectionIndex.value(fold(s.name)) == &s - m_sections.data())
            names.append(s.name);
    }
    return names;
}

bool ProfileDocument::hasSection(const QString& section) const
{
    return findSection(section) != nullptr;
}

QString ProfileDocument::endLastLine() const
{
    // A last line ending in '\r' gets only the '\n': "\r" + "\r\n" would
    // read as a value that ends in '\r'.
    if (m_text.endsWith(u'\r'))
        return QStringLiteral("\n");
    return m_lineEnd;
}

bool ProfileDocument::setValue(const QString& sectionName, const QString& keyName, const QString& value)
{
    m_error.clear();
    const QString section = trimBlanks(sectionName);
    const QString key = trimBlanks(keyName);
    // A ']' would close the header early on the next parse and a line break would split it, so
    // either would change the file's structure.
    if (section.isEmpty() || hasLineBreak(section) || section.contains(u']')) {
        m_error = QCoreApplication::translate("tlp::ProfileDocument", "Ungültiger Abschnittsname \"%1\".")
                      .arg(sectionName);
        return false;
    }
    // Each rejected key would parse back as something else: '=' splits it, a leading '[' makes a
    // header and a leading ';' a comment.
    if (key.isEmpty() || hasLineBreak(key) || key.contains(u'=') || key.startsWith(u'[') ||
        key.startsWith(u';')) {
        m_error =
            QCoreApplication::translate("tlp::ProfileDocument", "Ungültiger Schlüssel \"%1\".").arg(keyName);
        return false;
    }
    if (hasLineBreak(value)) {
        m_error = QCoreApplication::translate("tlp::ProfileDocument",
                                              "Der Wert für \"%1\" enthält einen Zeilenumbruch.")
                      .arg(key);
        return false;
    }

    // Only the new text needs checking against the code page; the rest of the file was already
    // decoded from it.
    const QString added = section + key + value;
    if (m_encoding == TextEncoding::Ansi && !m_ansi->fits(added)) {
        m_error = QCoreApplication::translate("tlp::ProfileDocument",
                                              "Der Wert für \"%1\" enthält Zeichen, die die Datei (ANSI, "
                                              "Codepage %2) nicht speichern kann.")
                      .arg(key)
                      .arg(m_ansi->number());
        return false;
    }
    if (m_encoding == TextEncoding::Ascii) {
        // Nothing non-ASCII yet, so the choice changes no other byte. ANSI is
        // what Windows programs sharing the file expect; UTF-8 when ANSI cannot hold it.
        bool ascii = true;
        for (QChar c : added)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii)
            m_encoding = m_ansi->fits(added) ? TextEncoding::Ansi : TextEncoding::Utf8;
    }

    const Section* s = findSection(section);
    if (s) {
        const auto it = s->keys.constFind(fold(key));
        if (it != s->keys.cend()) {
            const Line& line = m_lines.at(*it);
            // Only the value part is replaced; the key as written, the '=', the blanks after it
            // and the line's break stay as they were.
            m_text.replace(line.valueStart, line.end - line.valueStart, value);
        } else {
            int after = s->header;
            // After the last key, so trailing comments and blank lines stay
            // in front of the next section.
            for (int i = s->last; i > s->header; --i) {
                // The search runs backwards from s->last to just after the header; when the
                // section holds only blanks and comments, after stays at the header and the new
                // key goes right below it.
                if (m_lines.at(i).kind != Line::Blank && m_lines.at(i).kind != Line::Comment) {
                    after = i;
                    break;
                }
            }
            // Behind that line's own line break, which stays as it is: a
            // line end put between a value's last '\r' and that break would
            // join them into one and cut the '\r' off the value.
            const qsizetype next = after + 1 < m_lines.size() ? m_lines.at(after + 1).start : m_text.size();
            // When the line before the insertion point ends with '\n', the key line goes in front
            // of the next line; otherwise that line is the file's last one without a break, so a
            // break is appended first.
            if (next > 0 && m_text.at(next - 1) == u'\n')
                m_text.insert(next, key + u'=' + value + m_lineEnd);
            else
                m_text += endLastLine() + key + u'=' + value;
        }
    } else {
        QString block;
        if (!m_text.isEmpty()) {
            // A missing section is appended at the end, after closing an unterminated last line.
            if (!m_text.endsWith(u'\n'))
                block += endLastLine();
            // A blank line separates the new section from the previous one unless the file already
            // ends with a blank line.
            if (!m_lines.isEmpty() && m_lines.last().kind != Line::Blank)
                block += m_lineEnd;
        }
        block += u'[' + section + u']' + m_lineEnd + key + u'=' + value + m_lineEnd;
        m_text += block;
    }
    // Every offset after the edit has moved, so the line and section records are rebuilt.
    parse();
    return true;
}

} // namespace tlp
