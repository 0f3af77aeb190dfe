#include "base/rtf/RtfDocument.h"

#include "base/AnsiCodePage.h"

#include <vector>

namespace tlp::rtf {

namespace {

// Groups nested deeper than this are read as part of the innermost kept group.
constexpr int kMaxDepth = 200;
// A word name is cut to one character more than this. A cut name is therefore longer than every
// table entry and can never match one.
constexpr int kMaxKeywordLength = 32;
constexpr int kMaxUnicodeSkip = 16;

// Where put() sends text: the paragraph, nowhere, or one of the two tables.
enum class Dest { Text, Skip, FontTable, ColorTable };

struct State
{
    CharFormat chr;
    ParagraphFormat para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;
};

enum class Word {
    Unknown,
    Par,
    Line,
    Tab,
    Pard,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Font,
    FontSize,
    Foreground,
    Background,
    Super,
    Sub,
    NoSuperSub,
    Hidden,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    DefaultFont,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    Unicode,
    UnicodeSkip,
    FontTable,
    ColorTable,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    Bin,
    Skip,
    Cell,
    Row,
    Symbol
};

struct WordInfo
{
    Word word;
    char16_t symbol = 0; // for Word::Symbol
};

// Built once on the first call. Keys are matched with case, and several names map to the same
// Word.
const QHash<QString, WordInfo>& wordTable()
{
    static const QHash<QString, WordInfo> table = [] {
        QHash<QString, WordInfo> t;
        auto add = [&t](const char* name, Word w, char16_t sym = 0) {
            t.insert(QLatin1String(name), {w, sym});
        };
        add("par", Word::Par);
        add("sect", Word::Par);
        add("page", Word::Par);
        add("line", Word::Line);
        add("tab", Word::Tab);
        add("pard", Word::Pard);
        add("plain", Word::Plain);
        add("b", Word::Bold);
        add("i", Word::Italic);
        // Every underline style only switches plain underlining on or off.
        for (const char* u :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulw", "ulwave", "ulhwave",
              "ulldash", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave"})
            add(u, Word::Underline);
        add("ulnone", Word::UnderlineNone);
        add("strike", Word::Strike);
        add("striked", Word::Strike);
        add("f", Word::Font);
        add("fs", Word::FontSize);
        add("cf", Word::Foreground);
        add("cb", Word::Background);
        add("highlight", Word::Background);
        add("chcbpat", Word::Background);
        add("super", Word::Super);
        add("sub", Word::Sub);
        add("nosupersub", Word::NoSuperSub);
        add("v", Word::Hidden);
        add("ql", Word::AlignLeft);
        add("qr", Word::AlignRight);
        add("qc", Word::AlignCenter);
        add("qj", Word::AlignJustify);
        add("qd", Word::AlignJustify);
        add("li", Word::LeftIndent);
        add("ri", Word::RightIndent);
        add("fi", Word::FirstIndent);
        add("sb", Word::SpaceBefore);
        add("sa", Word::SpaceAfter);
        add("deff", Word::DefaultFont);
        add("ansicpg", Word::AnsiCodePage);
        add("ansi", Word::Ansi);
        add("mac", Word::Mac);
        add("pc", Word::Pc);
        add("pca", Word::Pca);
        add("u", Word::Unicode);
        add("uc", Word::UnicodeSkip);
        add("fonttbl", Word::FontTable);
        add("colortbl", Word::ColorTable);
        add("fcharset", Word::FontCharset);
        add("cpg", Word::FontCodePage);
        add("red", Word::Red);
        add("green", Word::Green);
        add("blue", Word::Blue);
        add("bin", Word::Bin);
        add("cell", Word::Cell);
        add("nestcell", Word::Cell);
        add("row", Word::Row);
        add("nestrow", Word::Row);
        add("emdash", Word::Symbol, 0x2014);
        add("endash", Word::Symbol, 0x2013);
        add("emspace", Word::Symbol, 0x2003);
        add("enspace", Word::Symbol, 0x2002);
        add("qmspace", Word::Symbol, 0x2005);
        add("bullet", Word::Symbol, 0x2022);
        add("lquote", Word::Symbol, 0x2018);
        add("rquote", Word::Symbol, 0x2019);
        add("ldblquote", Word::Symbol, 0x201C);
        add("rdblquote", Word::Symbol, 0x201D);
        // Destinations whose text is not part of the document.
        for (const char* d : {"stylesheet",   "info",      "pict",      "header",
                              "headerl",      "headerr",   "headerf",   "footer",
                              "footerl",      "footerr",   "footerf",   "footnote",
                              "annotation",   "atnid",     "atnauthor", "object",
                              "objdata",      "fldinst",   "xe",        "tc",
                              "txe",          "rxe",       "themedata", "colorschememapping",
                              "latentstyles", "datastore", "listtable", "listoverridetable",
                              "rsidtbl",      "generator", "filetbl",   "revtbl",
                              "pgdsctbl",     "template",  "docvar",    "private",
                              "nonshppict",   "shpinst",   "pntext",    "listtext",
                              "pn",           "xmlnstbl",  "mmathPr",   "userprops",
                              "bkmkstart",    "bkmkend",   "fchars",    "lchars",
                              "author",       "operator",  "title",     "subject",
                              "keywords",     "comment",   "doccomm",   "company"})
            add(d, Word::Skip);
        return t;
    }();
    return table;
}

// Maps an RTF \fcharset number to a code page. 0 means that the document's code page applies.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0; // default, symbol and unknown sets: the document's code page
    }
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Reads one RTF source in a single pass. Each Reader is used for one read() call.
class Reader
{
  public:
    explicit Reader(const QString& src) : m_src(src) {}

    Document read();

  private:
    void openGroup();
    bool closeGroup(); // false when the outermost group closed
    void controlWord();
    void controlSymbol(QChar c);
    void applyWord(const QString& name, bool hasParam, int param);
    void hexByte();
    void text(QChar c);
    void put(const QString& s);
    void flushBytes();
    void endParagraph();
    void endFontEntry();
    bool consumeSkip();
    int currentCodePage() const;

    // A reference, so the source string must outlive the Reader; readRtf keeps it alive for the
    // whole read.
    const QString& m_src;
    qsizetype m_pos = 0;
    Document m_doc;
    State m_state;
    std::vector<State> m_stack;
    // Closing braces only count this down while it is above zero, so the state of the deepest kept
    // group stays in effect inside overflowed groups.
    int m_overflow = 0; // groups opened beyond the depth cap
    int m_skip = 0;     // fallback characters still to skip after \u
    QByteArray m_bytes; // \'hh bytes not yet decoded
    // Code page of the bytes in m_bytes, taken when the first of them arrived.
    int m_bytesCodePage = 1252;
    // Paragraph being collected. It receives its format only when it ends.
    Paragraph m_para;
    // Font and colour table entries being read.
    int m_fontNumber = 0;
    Font m_font;
    QString m_fontName;
    // -1 marks a component that was not given for the current colour entry.
    int m_red = -1, m_green = -1, m_blue = -1;
};

Document Reader::read()
{
    // The caller checked the "{\rtf" start.
    while (m_pos < m_src.size()) {
        const QChar c = m_src.at(m_pos++);
        switch (c.unicode()) {
        case '{':
            flushBytes();
            m_skip = 0;
            openGroup();
            break;
        case '}':
            flushBytes();
            m_skip = 0;
            // Closing the outermost group stops reading; anything after it is ignored.
            if (!closeGroup())
                m_pos = m_src.size();
            break;
        case '\\':
            // A lone backslash at the very end is dropped.
            if (m_pos >= m_src.size())
                break;
            if (isAsciiLetter(m_src.at(m_pos))) {
                controlWord();
            } else {
                const QChar sym = m_src.at(m_pos++);
                if (sym == u'\'')
                    hexByte();
                else
                    controlSymbol(sym);
            }
            break;
        // Raw line breaks in RTF source are not text.
        case '\r':
        case '\n':
            break;
        default:
            // Characters under a pending skip, and control characters, go one at a time through
            // text(), so each one counts toward the skip.
            if (m_skip > 0 || c.unicode() < 0x20) {
                text(c);
                break;
            }
            {
                // A stretch of ordinary characters in one go.
                const qsizetype start = m_pos - 1;
                while (m_pos < m_src.size()) {
                    const char16_t u = m_src.at(m_pos).unicode();
                    if (u < 0x20 || u == '{' || u == '}' || u == '\\')
                        break;
                    ++m_pos;
                }
                // Pending hex bytes are flushed first so they keep their place before this
                // stretch.
                flushBytes();
                put(m_src.mid(start, m_pos - start));
            }
            break;
        }
    }
    flushBytes();
    // A last paragraph without \par is kept only if it has runs, or if nothing else exists. Text
    // ending in \par therefore gets no empty last line, and the document always holds at least one
    // paragraph.
    if (!m_para.runs.isEmpty() || m_doc.paragraphs.isEmpty()) {
        m_para.format = m_state.para;
        m_doc.paragraphs.append(m_para);
    }
    return m_doc;
}

void Reader::openGroup()
{
    if (m_stack.size() >= size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    // The current state is saved; the new group continues with a copy of it.
    m_stack.push_back(m_state);
}

bool Reader::closeGroup()
{
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    // A font entry that lacks its closing ';' ends when its group closes.
    if (m_state.dest == Dest::FontTable)
        endFontEntry();
    // The outermost group keeps its state: the last paragraph takes its format.
    if (m_stack.size() <= 1)
        return false;
    m_state = m_stack.back();
    m_stack.pop_back();
    return true;
}

void Reader::controlWord()
{
    const qsizetype start = m_pos;
    while (m_pos < m_src.size() && isAsciiLetter(m_src.at(m_pos)))
        ++m_pos;
    // Over-long words are not RTF; they are read and ignored.
    const QString name = m_src.mid(start, std::min<qsizetype>(m_pos - start, kMaxKeywordLength + 1));

    bool negative = false;
    // A '-' counts as a sign only when a digit follows it.
    if (m_pos + 1 < m_src.size() && m_src.at(m_pos) == u'-' && isAsciiDigit(m_src.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    qint64 value = 0;
    while (m_pos < m_src.size() && isAsciiDigit(m_src.at(m_pos))) {
        hasParam = true;
        // Digits beyond this bound are read but no longer added, so the value cannot overflow
        // before it is clamped to int.
        if (value < 100000000000LL)
            value = value * 10 + (m_src.at(m_pos).unicode() - '0');
        ++m_pos;
    }
    // One space after a control word is its delimiter and is consumed with it.
    if (m_pos < m_src.size() && m_src.at(m_pos) == u' ')
        ++m_pos;
    value = std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX);

    // Handled before the skip count, so the binary data is never counted as a fallback character.
    if (name == QLatin1String("bin")) {
        // Binary data: the given number of characters is not text.
        flushBytes();
        const qint64 n = hasParam ? std::max<qint64>(0, value) : 0;
        m_pos = std::min<qint64>(m_src.size(), m_pos + n);
        return;
    }
    if (consumeSkip())
        return;
    flushBytes();
    applyWord(name, hasParam, int(value));
}

void Reader::controlSymbol(QChar c)
{
    switch (c.unicode()) {
    case '*':
        // A destination the reader does not know: its group is not text.
        m_state.dest = Dest::Skip;
        return;
    // A backslash followed by a line break acts as \par.
    case '\r':
    case '\n':
        flushBytes();
        if (!consumeSkip())
            applyWord(QStringLiteral("par"), false, 0);
        return;
    default:
        break;
    }
    if (consumeSkip())
        return;
    switch (c.unicode()) {
    // Escaped braces and backslashes are literal text.
    case '\\':
    case '{':
    case '}':
        text(c);
        break;
    // \~ becomes a non-breaking space, \- a soft hyphen (dropped by plainText) and \_ a
    // non-breaking hyphen.
    case '~':
        flushBytes();
        put(QString(QChar(0x00A0)));
        break;
    case '-':
        flushBytes();
        put(QString(QChar(0x00AD)));
        break;
    case '_':
        flushBytes();
        put(QString(QChar(0x2011)));
        break;
    case '\t':
        flushBytes();
        put(QStringLiteral("\t"));
        break;
    default:
        break; // \| \: and unknown symbols carry no text
    }
}

// Takes at most two hex digits after \', so \'e9 gives the byte 0xE9. With no digit at all nothing
// happens, not even a skip.
void Reader::hexByte()
{
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_src.size()) {
        const int h = hexValue(m_src.at(m_pos));
        if (h < 0)
            break;
        value = value * 16 + h;
        ++digits;
        ++m_pos;
    }
    // A whole \'hh counts as one fallback item.
    if (digits == 0 || consumeSkip())
        return;
    // Bytes are not collected in skipped groups or the colour table.
    if (m_state.dest == Dest::Skip || m_state.dest == Dest::ColorTable)
        return;
    const int cp = currentCodePage();
    // Bytes are buffered so that a character spread over several \'hh escapes is decoded as a
    // whole. A code page change flushes first, so bytes meant for different code pages are never
    // decoded together.
    if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = cp;
    m_bytes.append(char(value));
}

void Reader::text(QChar c)
{
    if (consumeSkip())
        return;
    flushBytes();
    if (c == u'\t') {
        put(QStringLiteral("\t"));
        return;
    }
    // Control characters other than tab are dropped.
    if (c.unicode() < 0x20)
        return;
    put(QString(c));
}

bool Reader::consumeSkip()
{
    if (m_skip <= 0)
        return false;
    --m_skip;
    return true;
}

// Order of precedence: the code page of the font entry being defined, then that of the current
// font (or the default font), then the document's.
int Reader::currentCodePage() const
{
    if (m_state.dest == Dest::FontTable && m_font.codePage)
        return m_font.codePage;
    const int number = m_state.chr.font >= 0 ? m_state.chr.font : m_doc.defaultFont;
    const auto it = m_doc.fonts.constFind(number);
    if (it != m_doc.fonts.constEnd() && it->codePage)
        return it->codePage;
    return m_doc.codePage;
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString decoded = decodeCodePage(m_bytes, m_bytesCodePage);
    m_bytes.clear();
    put(decoded);
}

void Reader::put(const QString& s)
{
    switch (m_state.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        // ';' ends a font entry; every other character becomes part of its name.
        for (QChar c : s) {
            if (c == u';')
                endFontEntry();
            else
                m_fontName.append(c);
        }
        return;
    case Dest::ColorTable:
        for (QChar c : s) {
            if (c != u';')
                continue;
            // An entry without any component is an invalid QColor (automatic); a missing component
            // counts as 0, so "\red255;" gives QColor(255, 0, 0).
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_doc.colors.append(QColor());
            else
                m_doc.colors.append(QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::Text:
        break;
    }
    // Hidden text and empty strings add nothing.
    if (m_state.chr.hidden || s.isEmpty())
        return;
    // Text in the same format as the last run joins that run, so a format change alone starts a
    // new run.
    if (!m_para.runs.isEmpty() && m_para.runs.last().format == m_state.chr)
        m_para.runs.last().text += s;
    else
        m_para.runs.append(Run{s, m_state.chr});
}

// A paragraph takes the paragraph format that is in effect at its end.
void Reader::endParagraph()
{
    m_para.format = m_state.para;
    m_doc.paragraphs.append(m_para);
    m_para = Paragraph();
}

void Reader::endFontEntry()
{
    const QString name = m_fontName.trimmed();
    // An entry is stored only when it has a name or a code page. A later entry with the same
    // number replaces the earlier one.
    if (!name.isEmpty() || m_font.codePage) {
        m_font.name = name;
        m_doc.fonts.insert(m_fontNumber, m_font);
    }
    m_fontName.clear();
    m_font = Font();
}

// Names that are not in the table are ignored. For toggles, \b or \b1 switches on and \b0 switches
// off.
void Reader::applyWord(const QString& name, bool hasParam, int param)
{
    const auto it = wordTable().constFind(name);
    if (it == wordTable().constEnd())
        return;
    const bool on = !hasParam || param != 0;
    CharFormat& chr = m_state.chr;
    ParagraphFormat& para = m_state.para;
    const bool inText = m_state.dest == Dest::Text;

    switch (it->word) {
    case Word::Unknown:
    case Word::Bin:
        break;
    case Word::Par:
        // \par ends a paragraph only in text; in the tables and in skipped groups it has no
        // effect.
        if (inText)
            endParagraph();
        break;
    case Word::Row:
        if (inText) {
            // Cells end with a tab; the row's last one ends the line instead.
            if (!m_para.runs.isEmpty() && m_para.runs.last().text.endsWith(u'\t'))
                m_para.runs.last().text.chop(1);
            if (!m_para.runs.isEmpty() && m_para.runs.last().text.isEmpty())
                m_para.runs.removeLast();
            endParagraph();
        }
        break;
    case Word::Line:
        // plainText turns the line separator into CR LF.
        put(QString(QChar(QChar::LineSeparator)));
        break;
    case Word::Tab:
    case Word::Cell:
        put(QStringLiteral("\t"));
        break;
    case Word::Symbol:
        put(QString(QChar(it->symbol)));
        break;
    case Word::Pard:
        para = ParagraphFormat();
        break;
    case Word::Plain:
        chr = CharFormat();
        break;
    case Word::Bold:
        chr.bold = on;
        break;
    case Word::Italic:
        chr.italic = on;
        break;
    case Word::Underline:
        chr.underline = on;
        break;
    case Word::UnderlineNone:
        chr.underline = false;
        break;
    case Word::Strike:
        chr.strike = on;
        break;
    case Word::Hidden:
        chr.hidden = on;
        break;
    case Word::Super:
        chr.vertical = 1;
        break;
    case Word::Sub:
        chr.vertical = -1;
        break;
    case Word::NoSuperSub:
        chr.vertical = 0;
        break;
    case Word::Font:
        // Inside the font table \fN begins a new entry, ending the previous one first.
        if (m_state.dest == Dest::FontTable) {
            endFontEntry();
            m_fontNumber = param;
        } else {
            chr.font = param;
        }
        break;
    case Word::FontSize:
        // \fs without a value, or with a value of 0 or less, resets the size to 24 half points.
        // Larger values are capped.
        chr.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
        break;
    case Word::Foreground:
        chr.foreground = std::max(param, 0);
        break;
    case Word::Background:
        chr.background = std::max(param, 0);
        break;
    case Word::AlignLeft:
        para.align = ParagraphFormat::Align::Left;
        break;
    case Word::AlignRight:
        para.align = ParagraphFormat::Align::Right;
        break;
    case Word::AlignCenter:
        para.align = ParagraphFormat::Align::Center;
        break;
    case Word::AlignJustify:
        para.align = ParagraphFormat::Align::Justify;
        break;
    case Word::LeftIndent:
        para.leftIndent = std::clamp(param, -31680, 31680);
        break;
    case Word::RightIndent:
        para.rightIndent = std::clamp(param, -31680, 31680);
        break;
    case Word::FirstIndent:
        para.firstIndent = std::clamp(param, -31680, 31680);
        break;
    case Word::SpaceBefore:
        para.spaceBefore = std::clamp(param, 0, 31680);
        break;
    case Word::SpaceAfter:
        para.spaceAfter = std::clamp(param, 0, 31680);
        break;
    case Word::DefaultFont:
        m_doc.defaultFont = param;
        break;
    case Word::AnsiCodePage:
        if (param > 0)
            m_doc.codePage = param;
        break;
    case Word::Ansi:
        m_doc.codePage = 1252;
        break;
    case Word::Mac:
        m_doc.codePage = 10000;
        break;
    case Word::Pc:
        m_doc.codePage = 437;
        break;
    case Word::Pca:
        m_doc.codePage = 850;
        break;
    case Word::Unicode: {
        qint64 code = param;
        if (code < 0)
            code += 65536;
        if (code > 0 && code <= 0x10FFFF) {
            if (code > 0xFFFF) {
                const char32_t cp = char32_t(code);
                put(QString::fromUcs4(&cp, 1));
            } else {
                put(QString(QChar(char16_t(code))));
            }
        }
        m_skip = m_state.unicodeSkip;
        break;
    }
    case Word::UnicodeSkip:
        m_state.unicodeSkip = std::clamp(param, 0, kMaxUnicodeSkip);
        break;
    case Word::FontTable:
        // Entering a table discards any entry that was only partly read.
        m_state.dest = Dest::FontTable;
        m_fontName.clear();
        m_font = Font();
        break;
    case Word::ColorTable:
        m_state.dest = Dest::ColorTable;
        m_red = m_green = m_blue = -1;
        break;
    case Word::FontCharset:
        // \cpg overrides any earlier value, while \fcharset only sets one when none exists yet, so
        // \cpg wins whatever the order.
        if (m_state.dest == Dest::FontTable && !m_font.codePage)
            m_font.codePage = codePageOfCharset(param);
        break;
    case Word::FontCodePage:
        if (m_state.dest == Dest::FontTable && param > 0)
            m_font.codePage = param;
        break;
    case Word::Red:
        m_red = std::clamp(param, 0, 255);
        break;
    case Word::Green:
        m_green = std::clamp(param, 0, 255);
        break;
    case Word::Blue:
        m_blue = std::clamp(param, 0, 255);
        break;
    case Word::Skip:
        m_state.dest = Dest::Skip;
        break;
    }
}

// CR LF, a lone CR and LF each end a line. Empty lines become empty paragraphs, and empty text
// gives one empty paragraph.
Document readPlainText(const QString& text)
{
    Document doc;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(u'\r', u'\n');
    const QStringList lines = normalized.split(u'\n');
    for (const QString& line : lines) {
        Paragraph p;
        if (!line.isEmpty())
            p.runs.append(Run{line, CharFormat()});
        doc.paragraphs.append(p);
    }
    return doc;
}

} // namespace

bool isRtf(const QString& text)
{
    // A case-sensitive prefix test, with no leading whitespace allowed.
    return text.startsWith(QLatin1String("{\\rtf"));
}

Document readRtf(const QString& text)
{
    if (!isRtf(text))
        return readPlainText(text);
    return Reader(text).read();
}

// Keeps line separators and soft hyphens as they are stored.
QString Paragraph::text() const
{
    QString s;
    for (const Run& r : runs)
        s += r.text;
    return s;
}

QString Document::plainText() const
{
    QString out;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += QLatin1String("\r\n");
        for (const Run& r : paragraphs.at(i).runs) {
            for (QChar c : r.text) {
                // Manual line breaks become CR LF, and soft hyphens are left out of the plain
                // text.
                if (c == QChar::LineSeparator)
                    out += QLatin1String("\r\n");
                else if (c.unicode() != 0x00AD)
                    out += c;
            }
        }
    }
    return out;
}

} // namespace tlp::rtf
