// Expressions of template scripts: operators, calls, members, indexes, sets, references.
#include "report/script/ScriptReader.h"

#include "report/script/ScriptMessages.h"

namespace tlp::report::script {

// Every node records the line of the token it starts at, so messages about it can point there.
std::unique_ptr<Expr> ScriptReader::newExpr(Expr::Kind kind, int atLine)
{
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->line = atLine;
    return e;
}

std::unique_ptr<Expr> ScriptReader::nameExpr(const QString& name, int atLine)
{
    auto e = newExpr(Expr::Name, atLine);
    e->name = name;
    return e;
}

// The left operand becomes args[0] and the right one args[1], the Binary layout declared in Expr.
std::unique_ptr<Expr> ScriptReader::binary(int op, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b,
                                           int atLine)
{
    auto e = newExpr(Expr::Binary, atLine);
    e->op = op;
    e->args.push_back(std::move(a));
    e->args.push_back(std::move(b));
    return e;
}

// This is the lowest level of a recursive descent: or/xor over and, over not, over comparisons and
// in, over + and -, over *, /, div and mod, over signs, over postfix forms. Each loop folds to the
// left, so "a or b xor c" is (a or b) xor c. The node takes the operator's line, which is read
// before advance.
std::unique_ptr<Expr> ScriptReader::expression()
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

std::unique_ptr<Expr> ScriptReader::andExpr()
{
    auto left = notExpr();
    while (isWord("and")) {
        const int at = line();
        advance();
        left = binary(OpAnd, std::move(left), notExpr(), at);
    }
    return left;
}

// not takes a whole comparison as its operand, so "not a = b" is not (a = b). Since unary() also
// comes here, "a * not b = c" parses as a * (not (b = c)).
std::unique_ptr<Expr> ScriptReader::notExpr()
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

// Comparisons and in share one left-folding level, so "x in [1, 2] = True" is (x in [1, 2]) =
// True. The level ends at a token that is neither in nor recognised by comparisonOp; is is
// reported as unsupported.
std::unique_ptr<Expr> ScriptReader::comparison()
{
    auto left = additive();
    while (true) {
        const int op = comparisonOp(m_tok);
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

// "1 - 2 + 3" folds to (1 - 2) + 3.
std::unique_ptr<Expr> ScriptReader::additive()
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

// shl and shr are reported as unsupported rather than parsed; any other token ends the level.
std::unique_ptr<Expr> ScriptReader::multiplicative()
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

// A sign binds tighter than *, so "-a * b" is (-a) * b. A plus sign leaves no node, so "+x" is x
// itself, while "- -x" gives two nested OpNeg nodes.
std::unique_ptr<Expr> ScriptReader::unary()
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

// Entered with the opening bracket as the current token and left after the closing one. The
// arguments are full expressions separated by commas, and "f()" gives an empty list.
void ScriptReader::argumentList(const char* close, std::vector<std::unique_ptr<Expr>>* out)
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

// Postfix forms chain left to right: "a.b[1].c(2)" becomes Call(Member(Index(Member(a, b), 1), c),
// 2). A call needs a plain name or a member as its base, so "f(1)(2)" is refused.
std::unique_ptr<Expr> ScriptReader::postfix()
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

QString ScriptReader::identifierOrKeyword()
{
    // Any identifier token is taken, with no keyword check, so a member after a dot may be spelled
    // like a reserved word.
    if (m_tok.type != Token::Ident)
        failExpected(QCoreApplication::translate("tlp::report::Script", "ein Name"));
    const QString name = m_tok.text;
    advance();
    return name;
}

// Splits the text at the first dot. "Orders."Total"" and "Orders.Total" both give data set Orders,
// field Total and the node name Orders."Total", while "A.B.C" gives data set A and field B.C.
// Every reference appends its own FieldRef, even a repeated one.
std::unique_ptr<Expr> ScriptReader::reference(const QString& text, int at)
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

// nil gives a Literal with a null value. Parentheses leave no node of their own. "[1, 3..5]" gives
// a Set with Literal 1 and Binary OpRange(3, 5); range nodes take the line of the opening bracket.
std::unique_ptr<Expr> ScriptReader::primary()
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

} // namespace tlp::report::script
