/*
 * Turns expression or script text into tokens one at a time. Each next call skips blanks (and
 * comments in script mode), records the start offset, and tries the token kinds in a fixed order:
 * $hex, numbers, strings, quoted names, references, identifiers, two-character symbols, then
 * single symbols. The order decides overlapping prefixes: '<' is tried as a reference before it
 * counts as an operator, and '..', ':=' and '<=' are matched before '.', ':' and '<'. The lexer
 * keeps a reference to the text, which must outlive it, and a position m_p that only moves
 * forward. On a failure next returns false with a message, and m_p stays where the token started.
 */
#include "report/expr/Lexer.h"

#include "report/expr/Expression.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Identifiers start with a letter or underscore. Digits may follow but cannot start one, so '2x'
// lexes as the number 2 followed by x.
bool identStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool isHexDigit(QChar c)
{
    // Only ASCII letters count as hex digits here.
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

// Compares the symbol text with the six comparison spellings. '<>', '<=' and '>=' arrive as single
// tokens because next matches two-character symbols before single ones.
int comparisonOp(const Token& t)
{
    if (t.type != Token::Symbol)
        return OpNone;
    static const std::pair<const char*, int> kOps[] = {{"=", OpEq},  {"<>", OpNe}, {"<", OpLt},
                                                       {">", OpGt},  {"<=", OpLe}, {">=", OpGe}};
    for (const auto& [symbol, op] : kOps)
        if (t.text == QLatin1String(symbol))
            return op;
    return OpNone;
}

bool Lexer::next(Token* t, QString* error)
{
    const QString& s = m_s;
    // Only script mode skips comments; expressions skip just whitespace, so '{' is an unexpected
    // character there.
    if (m_mode == Mode::Script) {
        if (!skipSpaceAndComments(error))
            return false;
    } else {
        while (m_p < s.size() && s[m_p].isSpace())
            ++m_p;
    }
    // pos is the offset after skipped blanks; the parser adds 1 to it for positions in its
    // messages.
    t->pos = m_p;
    t->text.clear();
    if (m_p >= s.size()) {
        t->type = Token::End;
        return true;
    }
    const QChar c = s[m_p];
    // A '$' without hex digits leaves an empty digit string, which toULongLong rejects, so a lone
    // '$' is an error.
    if (m_mode == Mode::Script && c == u'$') {
        qsizetype e = m_p + 1;
        while (e < s.size() && isHexDigit(s[e]))
            ++e;
        bool ok = false;
        const qulonglong v = s.mid(m_p + 1, e - m_p - 1).toULongLong(&ok, 16);
        if (!ok) {
            *error = QCoreApplication::translate("tlp::report::Expression", "unerwartetes Zeichen '%1'").arg(c);
            return false;
        }
        t->type = Token::Number;
        t->text = s.mid(m_p, e - m_p);
        t->number = qlonglong(v);
        m_p = e;
        return true;
    }
    // A leading dot makes a number only when a digit follows, so '.5' is a number while '.' stays
    // a symbol.
    if (c.isDigit() || (c == u'.' && m_p + 1 < s.size() && s[m_p + 1].isDigit())) {
        qsizetype e = m_p;
        while (e < s.size() && s[e].isDigit())
            ++e;
        bool isFloat = false;
        // The dot joins the number only with a digit after it, so in scripts '1..5' lexes as 1,
        // '..', 5.
        if (e < s.size() && s[e] == u'.' && e + 1 < s.size() && s[e + 1].isDigit()) {
            isFloat = true;
            ++e;
            while (e < s.size() && s[e].isDigit())
                ++e;
        }
        // An exponent needs at least one digit after an optional sign. In '2e' the 'e' is left to
        // start an identifier.
        if (e < s.size() && (s[e] == u'e' || s[e] == u'E')) {
            qsizetype k = e + 1;
            if (k < s.size() && (s[k] == u'+' || s[k] == u'-'))
                ++k;
            if (k < s.size() && s[k].isDigit()) {
                isFloat = true;
                e = k;
                while (e < s.size() && s[e].isDigit())
                    ++e;
            }
        }
        const QString num = s.mid(m_p, e - m_p);
        bool ok = false;
        // An integer that overflows qlonglong fails toLongLong and falls back to a double:
        // '99999999999999999999' becomes 1e20.
        const qlonglong i = isFloat ? 0 : num.toLongLong(&ok);
        t->number = ok ? QVariant(i) : QVariant(num.toDouble());
        t->type = Token::Number;
        t->text = num;
        m_p = e;
        return true;
    }
    // In expression mode a '#' cannot start a string; it only continues one begun with a quote.
    if (c == u'\'' || (m_mode == Mode::Script && c == u'#'))
        return lexString(t, error);
    if (c == u'"') {
        // Quoted names have no escape sequence; the name ends at the next double quote.
        const qsizetype e = s.indexOf(u'"', m_p + 1);
        if (e < 0) {
            *error = QCoreApplication::translate("tlp::report::Expression", "Feldname ohne schließendes \"");
            return false;
        }
        t->type = Token::QuotedName;
        t->text = s.mid(m_p + 1, e - m_p - 1);
        m_p = e + 1;
        return true;
    }
    if (c == u'<') {
        // When no reference closes, '<' falls through to the operator symbols, so 'a < b' stays a
        // comparison. 'a<b>c', however, lexes as a, the reference b, then c.
        const qsizetype e = refEnd(m_p);
        if (e > 0) {
            t->type = Token::Ref;
            t->text = s.mid(m_p + 1, e - m_p - 1);
            m_p = e + 1;
            return true;
        }
    }
    if (identStart(c)) {
        qsizetype e = m_p;
        while (e < s.size() && identChar(s[e]))
            ++e;
        if (e < s.size() && s[e] == u'#')
            ++e;  // Page#, Line#, TotalPages#
        t->type = Token::Ident;
        t->text = s.mid(m_p, e - m_p);
        m_p = e;
        return true;
    }
    // Tried before the single symbols. ':=' and '..' count only in script mode, so in an
    // expression '..' lexes as two '.' symbols.
    static const QString two[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                  QStringLiteral(":="), QStringLiteral("..")};
    for (const QString& op : two)
        if (QStringView(s).mid(m_p, 2) == op && (m_mode == Mode::Script || (op[0] != u':' && op[0] != u'.'))) {
            t->type = Token::Symbol;
            t->text = op;
            m_p += 2;
            return true;
        }
    // ':', '^' and '@' are symbols only in scripts.
    if (QStringLiteral("+-*/=<>(),.;[]").contains(c) || (m_mode == Mode::Script && QStringLiteral(":^@").contains(c))) {
        t->type = Token::Symbol;
        t->text = c;
        ++m_p;
        return true;
    }
    *error = QCoreApplication::translate("tlp::report::Expression", "unerwartetes Zeichen '%1'").arg(c);
    return false;
}

// Loops until a character that is neither blank nor a comment start. An unclosed '{' or '(*'
// breaks out with m_p still at the comment start. A '//' comment may run to the end of the text
// without error.
bool Lexer::skipSpaceAndComments(QString* error)
{
    const QString& s = m_s;
    while (m_p < s.size()) {
        const QChar c = s[m_p];
        if (c.isSpace()) {
            ++m_p;
        } else if (c == u'{') {
            const qsizetype e = s.indexOf(u'}', m_p + 1);
            if (e < 0)
                break;
            m_p = e + 1;
        } else if (c == u'(' && m_p + 1 < s.size() && s[m_p + 1] == u'*') {
            const qsizetype e = s.indexOf(QLatin1String("*)"), m_p + 2);
            if (e < 0)
                break;
            m_p = e + 2;
        } else if (c == u'/' && m_p + 1 < s.size() && s[m_p + 1] == u'/') {
            const qsizetype e = s.indexOf(u'\n', m_p + 2);
            m_p = e < 0 ? s.size() : e + 1;
        } else {
            return true;
        }
    }
    // m_p short of the end means the loop broke on a comment without its end.
    if (m_p < s.size()) {
        *error = QCoreApplication::translate("tlp::report::Expression", "Kommentar ohne Ende");
        return false;
    }
    return true;
}

// Joins adjacent pieces into one String token, so 'a'#13#10'b' is one token of four characters.
// Any other character, a blank between pieces included, ends the token.
bool Lexer::lexString(Token* t, QString* error)
{
    const QString& s = m_s;
    QString out;
    qsizetype p = m_p;
    bool first = true;
    while (p < s.size()) {
        if (s[p] == u'\'') {
            // 'text' with doubled quotes inside
            ++p;
            while (true) {
                if (p >= s.size()) {
                    *error = QCoreApplication::translate("tlp::report::Expression", "Zeichenkette ohne Ende");
                    return false;
                }
                if (s[p] == u'\'') {
                    if (p + 1 < s.size() && s[p + 1] == u'\'') {
                        out += u'\'';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                out += s[p++];
            }
        } else if (s[p] == u'#' && (m_mode == Mode::Script || !first)) {
            // a character code: #13, or #$0D in scripts
            qsizetype e = p + 1;
            // Hex codes such as #$0D exist only in script mode; in an expression '#$' reads as a
            // '#' without digits.
            const bool hex = m_mode == Mode::Script && e < s.size() && s[e] == u'$';
            if (hex)
                ++e;
            const qsizetype digits = e;
            while (e < s.size() && (hex ? isHexDigit(s[e]) : s[e].isDigit()))
                ++e;
            // A '#' without digits is an error when it starts the token; otherwise it ends the
            // string and is left for the next token.
            if (e == digits) {
                if (first) {
                    *error = QCoreApplication::translate("tlp::report::Expression", "unerwartetes Zeichen '%1'")
                                 .arg(s[p]);
                    return false;
                }
                break;
            }
            // The digits are converted in base 16 or 10 to one UTF-16 character; #65 gives 'A'.
            out += QChar(char16_t(s.mid(digits, e - digits).toUInt(nullptr, hex ? 16 : 10)));
            p = e;
        } else {
            break;
        }
        first = false;
    }
    t->type = Token::String;
    t->text = out;
    m_p = p;
    return true;
}

// Accepts a name, an optional '#', then any number of .Ident or ."quoted" parts. It returns the
// index of the '>' only when the '>' follows directly. Blanks outside quotes make it fail:
// <DS."Net Sum"> is a reference, <DS. x> is not.
qsizetype Lexer::refEnd(qsizetype p) const
{
    const QString& s = m_s;
    qsizetype i = p + 1;
    if (i >= s.size() || !identStart(s[i]))
        return -1;
    while (i < s.size() && identChar(s[i]))
        ++i;
    if (i < s.size() && s[i] == u'#')
        ++i;
    while (i < s.size() && s[i] == u'.') {
        ++i;
        if (i < s.size() && s[i] == u'"') {
            const qsizetype e = s.indexOf(u'"', i + 1);
            if (e < 0)
                return -1;
            i = e + 1;
        } else if (i < s.size() && identStart(s[i])) {
            while (i < s.size() && identChar(s[i]))
                ++i;
        } else {
            return -1;
        }
    }
    return i < s.size() && s[i] == u'>' ? i : -1;
}

} // namespace tlp::report
