// Statements of template scripts: blocks, assignments, calls, if, case, loops, with, try.
#include "report/script/ScriptReader.h"

#include "report/script/ScriptMessages.h"

namespace tlp::report::script {

// Builds an empty node of the given kind stamped with a source line; callers fill value, first,
// second, target, body or branches as that kind needs.
StmtPtr ScriptReader::newStmt(Stmt::Kind kind, int atLine)
{
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->line = atLine;
    return s;
}

StmtPtr ScriptReader::block()
{
    const Nesting nesting(this);
    // The line is read before expectWord consumes "begin", so a block reports the line of its
    // "begin".
    auto s = newStmt(Stmt::Block, line());
    expectWord("begin");
    statementList(&s->body);
    expectWord("end");
    return s;
}

bool ScriptReader::endsList() const
{
    // These words close a statement list: "end" closes blocks, try handlers and case else parts,
    // "until" closes repeat, and "except"/"finally" close a try body. End of input also ends a
    // list. The caller then checks which closing word it actually needs.
    return isWord("end") || isWord("until") || isWord("except") || isWord("finally") ||
           m_tok.type == Token::End;
}

void ScriptReader::statementList(std::vector<StmtPtr>* out)
{
    // The list may be empty, and a ";" right before the closing word is allowed. A statement not
    // followed by ";" must be followed by a closing word, so "a := 1 b := 2" fails at "b".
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

StmtPtr ScriptReader::statement()
{
    const Nesting nesting(this);
    const int at = line();
    // An empty statement consumes nothing, so ";;" and "begin end" parse; the list loop consumes
    // the ";".
    if (isSymbol(";") || endsList())
        return newStmt(Stmt::Empty, at);
    if (isWord("begin"))
        return block();
    if (isWord("if")) {
        advance();
        auto s = newStmt(Stmt::If, at);
        s->value = expression();
        expectWord("then");
        // "else" is not a list end, so statement() would reject it as a keyword. "if c then else
        // x" therefore gets an Empty then-branch. A nested if checks for "else" itself before
        // returning, so an else binds to the nearest if.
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
        // The loop variable must be a plain identifier, wrapped as a name expression at the
        // statement's line.
        s->target = nameExpr(identifier(), at);
        if (isWord("in"))
            fail(unsupportedWhat(QStringLiteral("for ... in")));
        expectSymbol(":=");
        s->value = expression();
        if (isWord("downto"))
            s->downto = true;
        else if (!isWord("to"))
            failExpected(QStringLiteral("\"to\" / \"downto\""));
        // This single advance consumes whichever of "to" or "downto" was found. downto only
        // records the direction.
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
        // Takes one or more comma-separated objects before "do", as in "with A, B do".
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
        // The try body is wrapped in its own Block so that first and second are both single nodes.
        // isFinally tells whether second runs always or only as the except handler.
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
        // Both "exit" and "exit()" leave value empty; "exit(x)" stores x.
        if (isSymbol("(")) { // Exit(value) of newer Pascal
            advance();
            if (!isSymbol(")"))
                s->value = expression();
            expectSymbol(")");
        }
        return s;
    }
    if (isWord("break") || isWord("continue")) {
        // The kind is chosen before advance moves past the word.
        auto s = newStmt(isWord("break") ? Stmt::Break : Stmt::Continue, at);
        advance();
        return s;
    }
    if (isWord("raise") || isWord("goto")) {
        // The statement is reported and its tokens up to the next ";" or list end are skipped. An
        // Empty node takes its place, so parsing goes on after it.
        unsupported(m_tok.text.toLower(), at);
        while (!isSymbol(";") && !endsList())
            advance();
        return newStmt(Stmt::Empty, at);
    }
    if (isKeyword())
        failExpected(QCoreApplication::translate("tlp::report::Script", "eine Anweisung"));
    // A leading designator is parsed first. If ":=" follows, it is an assignment target; otherwise
    // the designator itself, such as "Memo1.Lines.Clear" or "ShowMessage('x')", becomes a call
    // statement.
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

StmtPtr ScriptReader::caseStatement()
{
    auto s = newStmt(Stmt::Case, line());
    advance();
    s->value = expression();
    expectWord("of");
    while (!isWord("else") && !isWord("end")) {
        CaseBranch b;
        while (true) {
            auto lo = expression();
            // "lo..hi" becomes one OpRange node at the line of "..". For example, "1, 3..5: x"
            // gives two labels: 1 and the range 3..5.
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
        // A branch such as "2: ;" gets an Empty body; the ";" is left for the check below.
        b.body = isSymbol(";") ? newStmt(Stmt::Empty, line()) : statement();
        s->branches.push_back(std::move(b));
        if (isSymbol(";")) {
            advance();
            continue;
        }
        // A branch without a trailing ";" must be the last one, followed by "else" or "end".
        if (!isWord("else") && !isWord("end"))
            failExpected(QStringLiteral("\";\""));
    }
    if (isWord("else")) {
        // The else part is a statement list, so it may hold several statements without begin/end;
        // they go into a Block stored in second.
        auto other = newStmt(Stmt::Block, line());
        advance();
        statementList(&other->body);
        s->second = std::move(other);
    }
    expectWord("end");
    return s;
}

} // namespace tlp::report::script
