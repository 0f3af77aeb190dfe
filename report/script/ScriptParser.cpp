/*
 * Reads the declaration level of a template script: the optional program header and uses clause,
 * global var and const sections, procedures and functions, then the main begin ... end. block.
 * Every helper works on the current token in m_tok, consumes what it recognises and moves on
 * through advance. Fatal errors throw ParseFailure, which parseScript turns into a ScriptProblem
 * naming the routine being read at the throw. Constructs that can be skipped are only marked, on
 * the routine being read or else on the program, so that other routines may still run. m_routine
 * and m_routineName track the routine being read and are restored when it ends.
 */
#include "report/script/ScriptReader.h"

#include "report/expr/Lexer.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace tlp::report::script {

namespace {

// Stored lower-case because isKeyword lowers the token before looking it up; identifier() refuses
// these as names, and the var and const sections stop at them.
const QSet<QString>& keywords()
{
    static const QSet<QString> k = {
        QStringLiteral("and"),     QStringLiteral("array"),     QStringLiteral("begin"),
        QStringLiteral("case"),    QStringLiteral("class"),     QStringLiteral("const"),
        QStringLiteral("div"),     QStringLiteral("do"),        QStringLiteral("downto"),
        QStringLiteral("else"),    QStringLiteral("end"),       QStringLiteral("except"),
        QStringLiteral("finally"), QStringLiteral("for"),       QStringLiteral("function"),
        QStringLiteral("goto"),    QStringLiteral("if"),        QStringLiteral("in"),
        QStringLiteral("is"),      QStringLiteral("label"),     QStringLiteral("mod"),
        QStringLiteral("nil"),     QStringLiteral("not"),       QStringLiteral("of"),
        QStringLiteral("or"),      QStringLiteral("procedure"), QStringLiteral("program"),
        QStringLiteral("raise"),   QStringLiteral("record"),    QStringLiteral("repeat"),
        QStringLiteral("shl"),     QStringLiteral("shr"),       QStringLiteral("then"),
        QStringLiteral("to"),      QStringLiteral("try"),       QStringLiteral("type"),
        QStringLiteral("until"),   QStringLiteral("uses"),      QStringLiteral("var"),
        QStringLiteral("while"),   QStringLiteral("with"),      QStringLiteral("xor"),
    };
    return k;
}

// Matches case-insensitively. Any name not listed becomes Variant, including class names and the
// construct words such as array or record that typeName returns for unsupported types.
ValueType valueTypeOf(const QString& typeName)
{
    const QString t = typeName.toLower();
    static const QSet<QString> ints = {QStringLiteral("integer"),  QStringLiteral("int64"),
                                       QStringLiteral("longint"),  QStringLiteral("smallint"),
                                       QStringLiteral("shortint"), QStringLiteral("byte"),
                                       QStringLiteral("word"),     QStringLiteral("cardinal"),
                                       QStringLiteral("longword"), QStringLiteral("dword")};
    static const QSet<QString> floats = {QStringLiteral("extended"), QStringLiteral("double"),
                                         QStringLiteral("real"),     QStringLiteral("single"),
                                         QStringLiteral("currency"), QStringLiteral("comp")};
    static const QSet<QString> strings = {QStringLiteral("string"),     QStringLiteral("ansistring"),
                                          QStringLiteral("widestring"), QStringLiteral("unicodestring"),
                                          QStringLiteral("char"),       QStringLiteral("widechar"),
                                          QStringLiteral("ansichar"),   QStringLiteral("shortstring")};
    static const QSet<QString> dates = {QStringLiteral("tdatetime"), QStringLiteral("tdate"),
                                        QStringLiteral("ttime")};
    if (ints.contains(t))
        return ValueType::Integer;
    if (floats.contains(t))
        return ValueType::Float;
    if (strings.contains(t))
        return ValueType::String;
    if (t == u"boolean")
        return ValueType::Boolean;
    if (dates.contains(t))
        return ValueType::Date;
    return ValueType::Variant;
}

} // namespace

std::unique_ptr<Program> ScriptReader::parse()
{
    m_program = std::make_unique<Program>();
    // Primes m_tok with the first token; every helper below expects the current token to be the
    // next unread one.
    advance();
    if (isWord("program")) {
        advance();
        // The program name is read and discarded.
        identifier();
        expectSymbol(";");
    }
    if (isWord("uses")) {
        // Units are files the script would read: never.
        unsupportedGlobal(QStringLiteral("uses"));
        // Skips the unit list up to its semicolon; when the text ends first, expectSymbol fails
        // with the note that the script ends here.
        while (!isSymbol(";") && m_tok.type != Token::End)
            advance();
        expectSymbol(";");
    }
    // Sections and routines may come in any order and repeat, until a token starts none of them. A
    // type section stops the whole parse instead of only being marked.
    while (true) {
        if (isWord("var")) {
            advance();
            varSection(&m_program->globals);
        } else if (isWord("const")) {
            advance();
            constSection(&m_program->globals);
        } else if (isWord("type")) {
            fail(unsupportedWhat(QStringLiteral("type")));
        } else if (isWord("procedure") || isWord("function")) {
            routine();
        } else {
            break;
        }
    }
    m_program->main.line = line();
    // From here unsupported constructs mark the main block instead of the program.
    m_routine = &m_program->main;
    // A script of declarations only gets an empty block, so main always has a body.
    if (m_tok.type == Token::End) {
        m_program->main.body = std::make_unique<Stmt>();
        m_program->main.body->kind = Stmt::Block;
        return std::move(m_program);
    }
    if (!isWord("begin"))
        failExpected(QStringLiteral("\"begin\""));
    m_program->main.body = block();
    // "end." ends the script; anything after it is ignored, as the designer does.
    if (!isSymbol("."))
        failExpected(QStringLiteral("\".\""));
    return std::move(m_program);
}

int ScriptReader::lineOf(qsizetype pos) const
{
    // m_lineStarts holds 0 and each offset after a newline, so the count of starts at or before
    // pos is the 1-based line. For "ab\ncd" the starts are {0,3}, and pos 4 gives 2.
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos);
    return int(it - m_lineStarts.begin());
}

void ScriptReader::advance()
{
    QString error;
    // A lexer error is reported at the line of m_tok as it stands at that moment.
    if (!m_lex.next(&m_tok, &error))
        throw ParseFailure{line(), error};
}

[[noreturn]] void ScriptReader::failExpected(const QString& expected)
{
    fail(expectedWhat(expected, m_tok.type == Token::End ? QString() : tokenText()));
}

QString ScriptReader::tokenText() const
{
    switch (m_tok.type) {
    case Token::String:
        // Literals are cut to 40 characters, so a long string does not swamp the note.
        return u'\'' + m_tok.text.left(40) + u'\'';
    case Token::Ref:
        return u'<' + m_tok.text + u'>';
    case Token::QuotedName:
        return u'"' + m_tok.text + u'"';
    default:
        return m_tok.text;
    }
}

bool ScriptReader::isSymbol(const char* s) const
{
    return m_tok.type == Token::Symbol && m_tok.text == QLatin1String(s);
}

bool ScriptReader::isKeyword() const
{
    return m_tok.type == Token::Ident && keywords().contains(m_tok.text.toLower());
}

bool ScriptReader::isWord(const char* w) const
{
    return m_tok.type == Token::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

void ScriptReader::expectSymbol(const char* s)
{
    if (!isSymbol(s))
        failExpected(u'"' + QLatin1String(s) + u'"');
    advance();
}

void ScriptReader::expectWord(const char* w)
{
    if (!isWord(w))
        failExpected(u'"' + QLatin1String(w) + u'"');
    advance();
}

QString ScriptReader::identifier()
{
    // Keywords are refused, so a missing name before begin reads as a name expected with "begin"
    // found.
    if (m_tok.type != Token::Ident || isKeyword())
        failExpected(QCoreApplication::translate("tlp::report::Script", "ein Name"));
    const QString name = m_tok.text;
    advance();
    return name;
}

void ScriptReader::unsupportedGlobal(const QString& construct)
{
    // Only the first such construct and its line are kept.
    if (m_program->unsupported.isEmpty()) {
        m_program->unsupported = unsupportedWhat(construct);
        m_program->unsupportedLine = line();
    }
}

void ScriptReader::unsupported(const QString& construct, int atLine)
{
    Routine* r = m_routine;
    // Outside any routine and before the main block the mark goes on the program. In either case
    // only the first construct is kept.
    if (!r) {
        if (m_program->unsupported.isEmpty()) {
            m_program->unsupported = unsupportedWhat(construct);
            m_program->unsupportedLine = atLine;
        }
        return;
    }
    if (r->unsupported.isEmpty()) {
        r->unsupported = unsupportedWhat(construct);
        r->unsupportedLine = atLine;
    }
}

QString ScriptReader::typeName()
{
    if (isWord("array") || isWord("record") || isWord("set") || isWord("class")) {
        const QString construct = m_tok.text;
        const int at = line();
        // The construct's own word becomes the type name, which valueTypeOf maps to Variant.
        unsupported(construct, at);
        // Skip to the end of the declaration.
        int depth = 0;
        while (m_tok.type != Token::End) {
            if (isWord("record") || isWord("class"))
                ++depth;
            if (isWord("end") && --depth <= 0) {
                advance();
                break;
            }
            if (depth == 0 && (isSymbol(";") || isSymbol(")") || isSymbol("=")))
                break;
            advance();
        }
        return construct;
    }
    QString name = identifier();
    // Only the last part of a dotted name is kept: Classes.TList gives TList.
    while (isSymbol(".")) { // unit-qualified names
        advance();
        name = identifier();
    }
    if (isSymbol("[")) { // String[20]
        advance();
        // The length is parsed and discarded.
        expression();
        expectSymbol("]");
    }
    return name;
}

void ScriptReader::varSection(std::vector<VarDecl>* out)
{
    // Runs until a keyword or a token that is not a name, so the section ends at the next var,
    // const, begin, procedure or function.
    while (m_tok.type == Token::Ident && !isKeyword()) {
        QStringList names;
        QList<int> lines;
        while (true) {
            // Each name keeps its own line, because a list may span several lines.
            lines.append(line());
            names.append(identifier());
            if (!isSymbol(","))
                break;
            advance();
        }
        expectSymbol(":");
        const QString type = typeName();
        std::unique_ptr<Expr> init;
        if (isSymbol("=")) {
            advance();
            init = expression();
        }
        expectSymbol(";");
        for (qsizetype i = 0; i < names.size(); ++i) {
            VarDecl d;
            d.name = names[i];
            d.typeName = type;
            d.type = valueTypeOf(type);
            d.line = lines[i];
            // One initialiser after a list goes to the last name only: in "a, b: Integer = 5;" b
            // gets 5 and a gets none.
            if (init && i == names.size() - 1)
                d.init = std::move(init);
            out->push_back(std::move(d));
        }
    }
}

void ScriptReader::constSection(std::vector<VarDecl>* out)
{
    while (m_tok.type == Token::Ident && !isKeyword()) {
        VarDecl d;
        // The line is taken before identifier() advances past the name.
        d.line = line();
        d.name = identifier();
        // A typed constant takes its type from the name; an untyped one keeps the VarDecl default
        // type.
        if (isSymbol(":")) {
            advance();
            d.typeName = typeName();
            d.type = valueTypeOf(d.typeName);
        }
        expectSymbol("=");
        d.init = expression();
        d.isConstant = true;
        expectSymbol(";");
        out->push_back(std::move(d));
    }
}

void ScriptReader::routine()
{
    // r is owned here until it is pushed, so a ParseFailure thrown while reading the body frees
    // it.
    auto r = std::make_unique<Routine>();
    r->isFunction = isWord("function");
    r->line = line();
    advance();
    r->name = identifier();
    // Restored on both exits, after a forward declaration and after a body.
    Routine* previous = m_routine;
    m_routine = r.get();
    m_routineName = r->name;
    if (isSymbol("(")) {
        advance();
        // Each group may be var or out, which pass by reference, or const. Its names share one
        // optional type and default, and the default goes to the last name of the group. Without a
        // type, valueTypeOf receives an empty name and yields Variant.
        while (!isSymbol(")")) {
            bool byRef = false;
            if (isWord("var") || isWord("out")) {
                byRef = true;
                advance();
            } else if (isWord("const")) {
                advance();
            }
            QStringList names;
            while (true) {
                names.append(identifier());
                if (!isSymbol(","))
                    break;
                advance();
            }
            QString type;
            if (isSymbol(":")) {
                advance();
                type = typeName();
            }
            std::unique_ptr<Expr> def;
            if (isSymbol("=")) {
                advance();
                def = expression();
            }
            for (qsizetype i = 0; i < names.size(); ++i) {
                Param p;
                p.name = names[i];
                p.type = valueTypeOf(type);
                p.byRef = byRef;
                if (def && i == names.size() - 1)
                    p.defaultValue = std::move(def);
                r->params.push_back(std::move(p));
            }
            if (isSymbol(";")) {
                advance();
                continue;
            }
            // After a group, only ';' (another group follows) or ')' may come.
            if (!isSymbol(")"))
                failExpected(QStringLiteral("\";\" / \")\""));
        }
        advance();
    }
    // A function with no result type keeps the Routine default.
    if (r->isFunction) {
        if (isSymbol(":")) {
            advance();
            r->resultType = valueTypeOf(typeName());
        }
    }
    expectSymbol(";");
    if (isWord("forward")) {
        // A forward declaration: the body comes later under the same name.
        advance();
        expectSymbol(";");
        m_routine = previous;
        m_routineName.clear();
        return;
    }
    while (true) {
        if (isWord("var")) {
            advance();
            varSection(&r->locals);
        } else if (isWord("const")) {
            advance();
            constSection(&r->locals);
        } else if (isWord("procedure") || isWord("function")) {
            // Routines inside routines stop the whole parse.
            fail(unsupportedWhat(QCoreApplication::translate("tlp::report::Script", "verschachtelte %1")
                                     .arg(m_tok.text.toLower())));
        } else {
            break;
        }
    }
    if (!isWord("begin"))
        failExpected(QStringLiteral("\"begin\""));
    r->body = block();
    expectSymbol(";");
    // Keys are lower-case, so names match case-insensitively; a second body under any spelling
    // fails, at the line of the token after its closing ';'.
    const QString key = r->name.toLower();
    if (m_program->routineIndex.contains(key))
        fail(QCoreApplication::translate("tlp::report::Script", "\"%1\" ist doppelt definiert").arg(r->name));
    // The index is the position in routines at which the routine is about to be pushed.
    m_program->routineIndex.insert(key, int(m_program->routines.size()));
    m_program->routines.push_back(std::move(r));
    m_routine = previous;
    m_routineName.clear();
}

std::unique_ptr<Program> parseScript(const QString& text, ScriptProblem* problem)
{
    ScriptReader parser(text);
    try {
        return parser.parse();
    } catch (const ParseFailure& f) {
        // problem may be null. routineName is empty when the failure lies in the main block or
        // outside any routine.
        if (problem) {
            problem->routine = parser.routineName();
            problem->line = f.line;
            problem->what = f.what;
        }
        return nullptr;
    }
}

} // namespace tlp::report::script
