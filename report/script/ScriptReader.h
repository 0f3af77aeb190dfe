#pragma once
// The reader behind parseScript: a recursive-descent parser of template
// scripts over the expression lexer in script mode. Declarations in
// ScriptParser.cpp, statements in ScriptStatements.cpp, expressions in
// ScriptExpressions.cpp.

#include "report/expr/Lexer.h"
#include "report/script/ScriptParser.h"

#include <QCoreApplication>

namespace tlp::report::script {

// Thrown inside the reader; parseScript turns it into a ScriptProblem.
struct ParseFailure
{
    int line;
    QString what;
};

class ScriptReader
{
  public:
    explicit ScriptReader(const QString& text) : m_lex(text, Lexer::Mode::Script)
    {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == u'\n')
                m_lineStarts.push_back(i + 1);
    }

    std::unique_ptr<Program> parse();

    int line() const { return lineOf(m_tok.pos); }
    QString routineName() const { return m_routineName; }

  private:
    int lineOf(qsizetype pos) const;

    void advance();
    [[noreturn]] void fail(const QString& what) { throw ParseFailure{line(), what}; }
    [[noreturn]] void failExpected(const QString& expected);
    QString tokenText() const;
    bool isSymbol(const char* s) const;
    bool isWord(const char* w) const;
    bool isKeyword() const;
    void expectSymbol(const char* s);
    void expectWord(const char* w);
    QString identifier();
    void unsupportedGlobal(const QString& construct);
    // Something the engine cannot run, inside the routine being read: the
    // routine is marked; others may still run.
    void unsupported(const QString& construct, int atLine);

    class Nesting
    {
      public:
        explicit Nesting(ScriptReader* p) : m_p(p)
        {
            if (++m_p->m_nesting > kMaxScriptNesting)
                m_p->fail(
                    QCoreApplication::translate("tlp::report::Script", "tiefer als %n Ebenen verschachtelt", nullptr,
                                                kMaxScriptNesting));
        }
        ~Nesting() { --m_p->m_nesting; }

      private:
        ScriptReader* m_p;
    };

    // ---- declarations --------------------------------------------------------------

    // A type name: Integer, String[20], TfrxMemoView; array and record types
    // are not supported.
    QString typeName();
    void varSection(std::vector<VarDecl>* out);
    void constSection(std::vector<VarDecl>* out);
    void routine();

    // ---- statements ----------------------------------------------------------------

    StmtPtr newStmt(Stmt::Kind kind, int atLine);
    StmtPtr block();
    bool endsList() const;

    void statementList(std::vector<StmtPtr>* out);
    StmtPtr statement();
    StmtPtr caseStatement();

    // ---- expressions ---------------------------------------------------------------

    std::unique_ptr<Expr> newExpr(Expr::Kind kind, int atLine);
    std::unique_ptr<Expr> nameExpr(const QString& name, int atLine);
    std::unique_ptr<Expr> binary(int op, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b, int atLine);

    std::unique_ptr<Expr> expression();
    std::unique_ptr<Expr> andExpr();
    std::unique_ptr<Expr> notExpr();
    std::unique_ptr<Expr> comparison();
    std::unique_ptr<Expr> additive();
    std::unique_ptr<Expr> multiplicative();
    std::unique_ptr<Expr> unary();
    void argumentList(const char* close, std::vector<std::unique_ptr<Expr>>* out);
    std::unique_ptr<Expr> postfix();
    // Property names may be words that are keywords elsewhere (Memo1.Text, X.Type).
    QString identifierOrKeyword();
    std::unique_ptr<Expr> reference(const QString& text, int at);
    std::unique_ptr<Expr> primary();

    Lexer m_lex;
    Token m_tok;
    std::vector<qsizetype> m_lineStarts;
    std::unique_ptr<Program> m_program;
    Routine* m_routine = nullptr;
    QString m_routineName; // of the routine being read, for problems
    int m_nesting = 0;
};

} // namespace tlp::report::script
