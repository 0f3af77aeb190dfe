#include "report/script/ScriptParser.h"

#include "report/expr/Lexer.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace tlp::report::script {

namespace {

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

// Thrown inside the parser; parseScript turns it into a ScriptProblem.
struct ParseFailure
{
    int line;
    QString what;
};

class ScriptParser
{
  public:
    explicit ScriptParser(const QString& text) : m_lex(text, Lexer::Mode::Script)
    {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == u'\n')
                m_lineStarts.push_back(i + 1);
    }

    std::unique_ptr<Program> parse()
    {
        m_program = std::make_unique<Program>();
        advance();
        if (isWord("program")) {
            advance();
            identifier();
            expectSymbol(";");
        }
        if (isWord("uses")) {
            // Units are files the script would read: never.
            unsupportedGlobal(QStringLiteral("uses"));
            while (!isSymbol(";") && m_tok.type != Token::End)
                advance();
            expectSymbol(";");
        }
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
        m_routine = &m_program->main;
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

    int line() const { return lineOf(m_tok.pos); }
    QString routineName() const { return m_routineName; }

  private:
    int lineOf(qsizetype pos) const
    {
        const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos);
        return int(it - m_lineStarts.begin());
    }

    void advance()
    {
        QString error;
        if (!m_lex.next(&m_tok, &error))
            throw ParseFailure{line(), error};
    }
    [[noreturn]] void fail(const QString& what) { throw ParseFailure{line(), what}; }
    [[noreturn]] void failExpected(const QString& expected)
    {
        fail(expectedWhat(expected, m_tok.type == Token::End ? QString() : tokenText()));
    }
    QString tokenText() const
    {
        switch (m_tok.type) {
        case Token::String:
            return u'\'' + m_tok.text.left(40) + u'\'';
        case Token::Ref:
            return u'<' + m_tok.text + u'>';
        case Token::QuotedName:
            return u'"' + m_tok.text + u'"';
        default:
            return m_tok.text;
        }
    }
    bool isSymbol(const char* s) const
    {
        return m_tok.type == Token::Symbol && m_tok.text == QLatin1String(s);
    }
    bool isWord(const char* w) const
    {
        return m_tok.type == Token::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isKeyword() const { return m_tok.type == Token::Ident && keywords().contains(m_tok.text.toLower()); }
    void expectSymbol(const char* s)
    {
        if (!isSymbol(s))
            failExpected(u'"' + QLatin1String(s) + u'"');
        advance();
    }
    void expectWord(const char* w)
    {
        if (!isWord(w))
            failExpected(u'"' + QLatin1String(w) + u'"');
        advance();
    }
    QString identifier()
    {
        if (m_tok.type != Token::Ident || isKeyword())
            failExpected(QCoreApplication::translate("tlp::report::Script", "ein Name"));
        const QString name = m_tok.text;
        advance();
        return name;
    }
    void unsupportedGlobal(const QString& construct)
    {
        if (m_program->unsupported.isEmpty()) {
            m_program->unsupported = unsupportedWhat(construct);
            m_program->unsupportedLine = line();
        }
    }
    // Something the engine cannot run, inside the routine being read: the
    // routine is marked; others may still run.
    void unsupported(const QString& construct, int atLine)
    {
        Routine* r = m_routine;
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

    class Nesting
    {
      public:
        explicit Nesting(ScriptParser* p) : m_p(p)
        {
            if (++m_p->m_nesting > kMaxScriptNesting)
                m_p->fail(
                    QCoreApplication::translate("tlp::report::Script", "tiefer als %n Ebenen verschachtelt", nullptr,
                                                kMaxScriptNesting));
        }
        ~Nesting() { --m_p->m_nesting; }

      private:
        ScriptParser* m_p;
    };

    // ---- declarations --------------------------------------------------------------

    // A type name: Integer, String[20], TfrxMemoView; array and record types
    // are not supported.
    QString typeName()
    {
        if (isWord("array") || isWord("record") || isWord("set") || isWord("class")) {
            const QString construct = m_tok.text;
            const int at = line();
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
        while (isSymbol(".")) { // unit-qualified names
            advance();
            name = identifier();
        }
        if (isSymbol("[")) { // String[20]
            advance();
            expression();
            expectSymbol("]");
        }
        return name;
    }

    void varSection(std::vector<VarDecl>* out)
    {
        while (m_tok.type == Token::Ident && !isKeyword()) {
            QStringList names;
            QList<int> lines;
            while (true) {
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
                if (init && i == names.size() - 1)
                    d.init = std::move(init);
                out->push_back(std::move(d));
            }
        }
    }

    void constSection(std::vector<VarDecl>* out)
    {
        while (m_tok.type == Token::Ident && !isKeyword()) {
            VarDecl d;
            d.line = line();
            d.name = identifier();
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

    void routine()
    {
        auto r = std::make_unique<Routine>();
        r->isFunction = isWord("function");
        r->line = line();
        advance();
        r->name = identifier();
        Routine* previous = m_routine;
        m_routine = r.get();
        m_routineName = r->name;
        if (isSymbol("(")) {
            advance();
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
                if (!isSymbol(")"))
                    failExpected(QStringLiteral("\";\" / \")\""));
            }
            advance();
        }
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
        const QString key = r->name.toLower();
        if (m_program->routineIndex.contains(key))
            fail(QCoreApplication::translate("tlp::report::Script", "\"%1\" ist doppelt definiert")
                     .arg(r->name));
        m_program->routineIndex.insert(key, int(m_program->routines.size()));
        m_program->routines.push_back(std::move(r));
        m_routine = previous;
        m_routineName.clear();
    }

    // ---- statements ----------------------------------------------------------------

    StmtPtr newStmt(Stmt::Kind kind, int atLine)
    {
        auto s = std::make_unique<Stmt>();
        s->kind = kind;
        s->line = atLine;
        return s;
    }

    StmtPtr block()
    {
        const Nesting nesting(this);
        auto s = newStmt(Stmt::Block, line());
        expectWord("begin");
        statementList(&s->body);
        expectWord("end");
        return s;
    }

    bool endsList() const
    {
        return isWord("end") || isWord("until") || isWord("except") || isWord("finally") ||
               m_tok.type == Token::End;
    }

    void statementList(std::vector<StmtPtr>* out)
    {
        while (true) {
            if (endsList())
                return;
            out->push_back(statement());
            if (isSymbol(";")) {
                advance();
                continue;
            }
            if (!endsList())
                failExpected(QStringLiteral("\";\""));
        }
    }

    StmtPtr statement()
    {
        const Nesting nesting(this);
        const int at = line();
        if (isSymbol(";") || endsList())
            return newStmt(Stmt::Empty, at);
        if (isWord("begin"))
            return block();
        if (isWord("if")) {
            advance();
            auto s = newStmt(Stmt::If, at);
            s->value = expression();
            expectWord("then");
            s->first = isWord("else") ? newStmt(Stmt::Empty, line()) : statement();
            if (isWord("else")) {
                advance();
                s->second = statement();
            }
            return s;
        }
        if (isWord("while")) {
            advance();
            auto s = newStmt(Stmt::While, at);
            s->value = expression();
            expectWord("do");
            s->first = statement();
            return s;
        }
        if (isWord("repeat")) {
            advance();
            auto s = newStmt(Stmt::Repeat, at);
            statementList(&s->body);
            expectWord("until");
            s->value = expression();
            return s;
        }
        if (isWord("for")) {
            advance();
            auto s = newStmt(Stmt::For, at);
            s->target = nameExpr(identifier(), at);
            if (isWord("in"))
                fail(unsupportedWhat(QStringLiteral("for ... in")));
            expectSymbol(":=");
            s->value = expression();
            if (isWord("downto"))
                s->downto = true;
            else if (!isWord("to"))
                failExpected(QStringLiteral("\"to\" / \"downto\""));
            advance();
            s->limit = expression();
            expectWord("do");
            s->first = statement();
            return s;
        }
        if (isWord("case"))
            return caseStatement();
        if (isWord("with")) {
            advance();
            auto s = newStmt(Stmt::With, at);
            while (true) {
                s->objects.push_back(expression());
                if (!isSymbol(","))
                    break;
                advance();
            }
            expectWord("do");
            s->first = statement();
            return s;
        }
        if (isWord("try")) {
            advance();
            auto s = newStmt(Stmt::Try, at);
            auto body = newStmt(Stmt::Block, at);
            statementList(&body->body);
            s->first = std::move(body);
            if (isWord("finally")) {
                s->isFinally = true;
            } else if (!isWord("except")) {
                failExpected(QStringLiteral("\"except\" / \"finally\""));
            }
            advance();
            if (isWord("on"))
                fail(unsupportedWhat(QStringLiteral("on ... do")));
            auto handler = newStmt(Stmt::Block, line());
            statementList(&handler->body);
            s->second = std::move(handler);
            expectWord("end");
            return s;
        }
        if (isWord("exit")) {
            advance();
            auto s = newStmt(Stmt::Exit, at);
            if (isSymbol("(")) { // Exit(value) of newer Pascal
                advance();
                if (!isSymbol(")"))
                    s->value = expression();
                expectSymbol(")");
            }
            return s;
        }
        if (isWord("break") || isWord("continue")) {
            auto s = newStmt(isWord("break") ? Stmt::Break : Stmt::Continue, at);
            advance();
            return s;
        }
        if (isWord("raise") || isWord("goto")) {
            unsupported(m_tok.text.toLower(), at);
            while (!isSymbol(";") && !endsList())
                advance();
            return newStmt(Stmt::Empty, at);
        }
        if (isKeyword())
            failExpected(QCoreApplication::translate("tlp::report::Script", "eine Anweisung"));
        std::unique_ptr<Expr> target = postfix();
        if (isSymbol(":=")) {
            advance();
            auto s = newStmt(Stmt::Assign, at);
            s->target = std::move(target);
            s->value = expression();
            return s;
        }
        auto s = newStmt(Stmt::Call, at);
        s->value = std::move(target);
        return s;
    }

    StmtPtr caseStatement()
    {
        auto s = newStmt(Stmt::Case, line());
        advance();
        s->value = expression();
        expectWord("of");
        while (!isWord("else") && !isWord("end")) {
            CaseBranch b;
            while (true) {
                auto lo = expression();
                if (isSymbol("..")) {
                    const int at = line();
                    advance();
                    lo = binary(OpRange, std::move(lo), expression(), at);
                }
                b.labels.push_back(std::move(lo));
                if (!isSymbol(","))
                    break;
                advance();
            }
            expectSymbol(":");
            b.body = isSymbol(";") ? newStmt(Stmt::Empty, line()) : statement();
            s->branches.push_back(std::move(b));
            if (isSymbol(";")) {
                advance();
                continue;
            }
            if (!isWord("else") && !isWord("end"))
                failExpected(QStringLiteral("\";\""));
        }
        if (isWord("else")) {
            auto other = newStmt(Stmt::Block, line());
            advance();
            statementList(&other->body);
            s->second = std::move(other);
        }
        expectWord("end");
        return s;
    }

    // ---- expressions ---------------------------------------------------------------

    std::unique_ptr<Expr> newExpr(Expr::Kind kind, int atLine)
    {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->line = atLine;
        return e;
    }
    std::unique_ptr<Expr> nameExpr(const QString& name, int atLine)
    {
        auto e = newExpr(Expr::Name, atLine);
        e->name = name;
        return e;
    }
    std::unique_ptr<Expr> binary(int op, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b, int atLine)
    {
        auto e = newExpr(Expr::Binary, atLine);
        e->op = op;
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return e;
    }

    std::unique_ptr<Expr> expression()
    {
        const Nesting nesting(this);
        auto left = andExpr();
        while (isWord("or") || isWord("xor")) {
            const int op = isWord("or") ? OpOr : OpXor;
            const int at = line();
            advance();
            left = binary(op, std::move(left), andExpr(), at);
        }
        return left;
    }
    std::unique_ptr<Expr> andExpr()
    {
        auto left = notExpr();
        while (isWord("and")) {
            const int at = line();
            advance();
            left = binary(OpAnd, std::move(left), notExpr(), at);
        }
        return left;
    }
    std::unique_ptr<Expr> notExpr()
    {
        if (isWord("not")) {
            const Nesting nesting(this);
            auto e = newExpr(Expr::Unary, line());
            e->op = OpNot;
            advance();
            e->args.push_back(notExpr());
            return e;
        }
        return comparison();
    }
    std::unique_ptr<Expr> comparison()
    {
        auto left = additive();
        while (true) {
            int op = OpNone;
            if (isSymbol("="))
                op = OpEq;
            else if (isSymbol("<>"))
                op = OpNe;
            else if (isSymbol("<"))
                op = OpLt;
            else if (isSymbol(">"))
                op = OpGt;
            else if (isSymbol("<="))
                op = OpLe;
            else if (isSymbol(">="))
                op = OpGe;
            const int at = line();
            if (isWord("in")) {
                advance();
                auto e = newExpr(Expr::In, at);
                e->args.push_back(std::move(left));
                e->args.push_back(additive());
                left = std::move(e);
                continue;
            }
            if (isWord("is"))
                fail(unsupportedWhat(QStringLiteral("is")));
            if (op == OpNone)
                return left;
            advance();
            left = binary(op, std::move(left), additive(), at);
        }
    }
    std::unique_ptr<Expr> additive()
    {
        auto left = multiplicative();
        while (isSymbol("+") || isSymbol("-")) {
            const int op = isSymbol("+") ? OpAdd : OpSub;
            const int at = line();
            advance();
            left = binary(op, std::move(left), multiplicative(), at);
        }
        return left;
    }
    std::unique_ptr<Expr> multiplicative()
    {
        auto left = unary();
        while (true) {
            int op = OpNone;
            if (isSymbol("*"))
                op = OpMul;
            else if (isSymbol("/"))
                op = OpDiv;
            else if (isWord("div"))
                op = OpIntDiv;
            else if (isWord("mod"))
                op = OpMod;
            else if (isWord("shl") || isWord("shr"))
                fail(unsupportedWhat(m_tok.text.toLower()));
            if (op == OpNone)
                return left;
            const int at = line();
            advance();
            left = binary(op, std::move(left), unary(), at);
        }
    }
    std::unique_ptr<Expr> unary()
    {
        if (isSymbol("-") || isSymbol("+")) {
            const Nesting nesting(this);
            const bool neg = isSymbol("-");
            const int at = line();
            advance();
            auto arg = unary();
            if (!neg)
                return arg;
            auto e = newExpr(Expr::Unary, at);
            e->op = OpNeg;
            e->args.push_back(std::move(arg));
            return e;
        }
        if (isWord("not"))
            return notExpr();
        return postfix();
    }

    void argumentList(const char* close, std::vector<std::unique_ptr<Expr>>* out)
    {
        advance();
        while (!isSymbol(close)) {
            out->push_back(expression());
            if (isSymbol(",")) {
                advance();
                continue;
            }
            if (!isSymbol(close))
                failExpected(u"\",\" / \"" + QLatin1String(close) + u'"');
        }
        advance();
    }

    std::unique_ptr<Expr> postfix()
    {
        auto e = primary();
        while (true) {
            const int at = line();
            if (isSymbol(".")) {
                advance();
                auto m = newExpr(Expr::Member, at);
                m->name = identifierOrKeyword();
                m->base = std::move(e);
                e = std::move(m);
            } else if (isSymbol("[")) {
                auto i = newExpr(Expr::Index, at);
                i->base = std::move(e);
                argumentList("]", &i->args);
                e = std::move(i);
            } else if (isSymbol("(")) {
                if (e->kind != Expr::Name && e->kind != Expr::Member)
                    fail(unsupportedWhat(QStringLiteral("(...)(...)")));
                auto c = newExpr(Expr::Call, at);
                c->base = std::move(e);
                argumentList(")", &c->args);
                e = std::move(c);
            } else if (isSymbol("^")) {
                fail(unsupportedWhat(QStringLiteral("^")));
            } else {
                return e;
            }
        }
    }

    // Property names may be words that are keywords elsewhere (Memo1.Text, X.Type).
    QString identifierOrKeyword()
    {
        if (m_tok.type != Token::Ident)
            failExpected(QCoreApplication::translate("tlp::report::Script", "ein Name"));
        const QString name = m_tok.text;
        advance();
        return name;
    }

    std::unique_ptr<Expr> reference(const QString& text, int at)
    {
        // <DS."Field">, <DS.Field> or <Variable>
        const qsizetype dot = text.indexOf(u'.');
        if (dot < 0) {
            auto e = newExpr(Expr::Variable, at);
            e->name = text;
            return e;
        }
        QString field = text.mid(dot + 1);
        if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
            field = field.mid(1, field.size() - 2);
        auto e = newExpr(Expr::Field, at);
        e->name = text.left(dot) + QStringLiteral(".\"") + field + u'"';
        e->field = int(m_program->fields.size());
        m_program->fields.push_back(FieldRef{text.left(dot), field});
        return e;
    }

    std::unique_ptr<Expr> primary()
    {
        const int at = line();
        switch (m_tok.type) {
        case Token::Number:
        case Token::String: {
            auto e = newExpr(Expr::Literal, at);
            e->value = m_tok.type == Token::Number ? m_tok.number : QVariant(m_tok.text);
            advance();
            return e;
        }
        case Token::Ref: {
            auto e = reference(m_tok.text, at);
            advance();
            return e;
        }
        case Token::Ident: {
            if (isWord("nil")) {
                advance();
                return newExpr(Expr::Literal, at);
            }
            if (isWord("true") || isWord("false")) {
                auto e = newExpr(Expr::Literal, at);
                e->value = isWord("true");
                advance();
                return e;
            }
            if (isKeyword())
                failExpected(QCoreApplication::translate("tlp::report::Script", "ein Ausdruck"));
            return nameExpr(identifier(), at);
        }
        case Token::Symbol:
            if (isSymbol("(")) {
                advance();
                auto e = expression();
                expectSymbol(")");
                return e;
            }
            if (isSymbol("[")) {
                auto e = newExpr(Expr::Set, at);
                advance();
                while (!isSymbol("]")) {
                    auto lo = expression();
                    if (isSymbol("..")) {
                        advance();
                        lo = binary(OpRange, std::move(lo), expression(), at);
                    }
                    e->args.push_back(std::move(lo));
                    if (isSymbol(",")) {
                        advance();
                        continue;
                    }
                    if (!isSymbol("]"))
                        failExpected(QStringLiteral("\",\" / \"]\""));
                }
                advance();
                return e;
            }
            if (isSymbol("@"))
                fail(unsupportedWhat(QStringLiteral("@")));
            [[fallthrough]];
        default:
            failExpected(QCoreApplication::translate("tlp::report::Script", "ein Ausdruck"));
        }
    }

    Lexer m_lex;
    Token m_tok;
    std::vector<qsizetype> m_lineStarts;
    std::unique_ptr<Program> m_program;
    Routine* m_routine = nullptr;
    QString m_routineName; // of the routine being read, for problems
    int m_nesting = 0;
};

} // namespace

std::unique_ptr<Program> parseScript(const QString& text, ScriptProblem* problem)
{
    ScriptParser parser(text);
    try {
        return parser.parse();
    } catch (const ParseFailure& f) {
        if (problem) {
            problem->routine = parser.routineName();
            problem->line = f.line;
            problem->what = f.what;
        }
        return nullptr;
    }
}

} // namespace tlp::report::script
