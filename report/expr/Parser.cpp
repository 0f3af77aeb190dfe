/*
 * Recursive-descent parser that builds an ExprNode tree from one expression. Precedence runs from
 * or/xor (lowest) through and, not, comparisons, + and -, then *, /, div and mod, then unary sign,
 * down to primaries. Each binary level is left-associative and loops while its operator follows.
 * One lookahead token sits in m_tok, moved on by advance; on failure a level sets m_error and
 * returns null, and parse copies the message to the caller. Two limits bound recursion against
 * kMaxExpressionDepth: Nesting counts open parse calls, and withinDepth checks the depth of built
 * nodes. Fields and functions are bound through the optional resolver while parsing, but
 * aggregates only after a full success.
 */
#include "report/expr/Parser.h"

#include "report/expr/Functions.h"
#include "report/expr/Lexer.h"
#include "report/expr/Limits.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Call names that become Aggregate nodes. They are compared after upper-casing, so sum( and Sum(
// both qualify.
const QStringList& aggregateNames()
{
    static const QStringList names = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                      QStringLiteral("MIN"), QStringLiteral("MAX")};
    return names;
}

class Parser
{
public:
    // The lexer runs in its default expression mode, so script-only syntax such as comments or
    // ':=' is rejected.
    Parser(const QString& s, ExprResolver* r) : m_lex(s), m_resolver(r) {}

    std::unique_ptr<ExprNode> parse(QString* error)
    {
        // Loads the first token into the lookahead before any parse level runs.
        if (!advance())
            return fail(error);
        auto n = parseOr();
        if (!n)
            return fail(error);
        // Text left after a complete expression, as in '1 2', is an error at the leftover token's
        // 1-based position.
        if (m_tok.type != Token::End) {
            m_error =
                QCoreApplication::translate("tlp::report::Expression", "unerwartetes \"%1\" an Stelle %2")
                    .arg(m_tok.text)
                    .arg(m_tok.pos + 1);
            return fail(error);
        }
        // Aggregates are registered only once the whole text has parsed:
        // the resolver keeps their arguments, never a node of a failed parse.
        if (m_resolver)
            for (ExprNode* a : m_aggregates)
                a->aggregateId = m_resolver->addAggregate(a->name, a->band, a->aggregateArg);
        return n;
    }

private:
    std::unique_ptr<ExprNode> fail(QString* error)
    {
        *error = m_error;
        return nullptr;
    }
    // A lexer error goes to m_error. Every caller returns null when this fails, so the message
    // reaches parse.
    bool advance()
    {
        QString err;
        if (!m_lex.next(&m_tok, &err)) {
            m_error = err;
            return false;
        }
        return true;
    }
    bool isSymbol(const char* s) const { return m_tok.type == Token::Symbol && m_tok.text == QLatin1String(s); }
    bool isWord(const char* w) const
    {
        // Keywords are identifiers compared without case, so 'AND', 'And' and 'and' are the same
        // operator.
        return m_tok.type == Token::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    // Nested parentheses, calls and unary operators parse recursively.
    class Nesting
    {
    public:
        // Counts the guarded calls currently open: the constructor increments m_nesting and the
        // destructor decrements it. tooDeep fails once the count exceeds kMaxExpressionDepth, so
        // inputs such as '((((' or '- - - -' stop before the recursion goes deeper.
        explicit Nesting(Parser* p) : m_p(p) { ++m_p->m_nesting; }
        ~Nesting() { --m_p->m_nesting; }
        bool tooDeep() const
        {
            if (m_p->m_nesting <= kMaxExpressionDepth)
                return false;
            m_p->m_error = QCoreApplication::translate("tlp::report::Expression",
                                                       "Ausdruck ist tiefer als %n Ebenen verschachtelt", nullptr,
                                                       kMaxExpressionDepth);
            return true;
        }

    private:
        Parser* m_p;
    };
    // The depth of a node's tree; false (with the error) beyond the limit.
    // An operator chain "1+1+...+1" is as deep as it is long, and evaluating
    // it recurses as deep.
    bool withinDepth(ExprNode* n, int childDepth)
    {
        // A node is one level deeper than its deepest child. qMax keeps a depth already raised by
        // earlier arguments of the same call, so each further '+' in a chain adds one level.
        n->depth = qMax(n->depth, childDepth + 1);
        if (n->depth <= kMaxExpressionDepth)
            return true;
        m_error = QCoreApplication::translate("tlp::report::Expression",
                                              "Ausdruck ist tiefer als %n Ebenen verschachtelt", nullptr,
                                              kMaxExpressionDepth);
        return false;
    }
    std::unique_ptr<ExprNode> binary(int op, std::unique_ptr<ExprNode> a, std::unique_ptr<ExprNode> b)
    {
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Binary;
        n->op = op;
        // On failure, a and b are freed with their subtrees when their unique_ptrs leave scope.
        if (!withinDepth(n.get(), qMax(a->depth, b->depth)))
            return nullptr;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }
    std::unique_ptr<ExprNode> unary(int op, std::unique_ptr<ExprNode> arg)
    {
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Unary;
        n->op = op;
        if (!withinDepth(n.get(), arg->depth))
            return nullptr;
        n->args.push_back(std::move(arg));
        return n;
    }

    std::unique_ptr<ExprNode> parseOr()
    {
        // Only parseOr, parseNot and parseUnary open a Nesting. Every parenthesis and call
        // argument re-enters parseOr, so bracket and argument nesting is counted here; the other
        // levels are bounded by withinDepth.
        const Nesting nesting(this);
        if (nesting.tooDeep())
            return nullptr;
        auto left = parseAnd();
        // Both operators share this level and group left to right: 'a or b xor c' is (a or b) xor
        // c.
        while (left && (isWord("or") || isWord("xor"))) {
            const int op = isWord("or") ? OpOr : OpXor;
            if (!advance())
                return nullptr;
            auto right = parseAnd();
            if (!right)
                return nullptr;
            left = binary(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseAnd()
    {
        auto left = parseNot();
        while (left && isWord("and")) {
            if (!advance())
                return nullptr;
            auto right = parseNot();
            if (!right)
                return nullptr;
            left = binary(OpAnd, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseNot()
    {
        // 'not' binds looser than comparisons and may repeat: 'not a = b' is not (a = b).
        if (isWord("not")) {
            const Nesting nesting(this);
            if (nesting.tooDeep() || !advance())
                return nullptr;
            auto arg = parseNot();
            if (!arg)
                return nullptr;
            return unary(OpNot, std::move(arg));
        }
        return parseCompare();
    }
    std::unique_ptr<ExprNode> parseCompare()
    {
        auto left = parseAdd();
        while (left) {
            // Comparisons chain left to right: 'a < b < c' is (a < b) < c.
            const int op = comparisonOp(m_tok);
            if (op == OpNone)
                break;
            if (!advance())
                return nullptr;
            auto right = parseAdd();
            if (!right)
                return nullptr;
            left = binary(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseAdd()
    {
        auto left = parseMul();
        while (left && (isSymbol("+") || isSymbol("-"))) {
            const int op = isSymbol("+") ? OpAdd : OpSub;
            if (!advance())
                return nullptr;
            auto right = parseMul();
            if (!right)
                return nullptr;
            left = binary(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseMul()
    {
        auto left = parseUnary();
        while (left) {
            int op = OpNone;
            // 'div' and 'mod' are words while '*' and '/' are symbols; all four share one
            // precedence.
            if (isSymbol("*"))
                op = OpMul;
            else if (isSymbol("/"))
                op = OpDiv;
            else if (isWord("div"))
                op = OpIntDiv;
            else if (isWord("mod"))
                op = OpMod;
            if (op == OpNone)
                break;
            if (!advance())
                return nullptr;
            auto right = parseUnary();
            if (!right)
                return nullptr;
            left = binary(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseUnary()
    {
        // Unary plus builds no node, and '--x' becomes Neg(Neg(x)).
        if (isSymbol("-") || isSymbol("+")) {
            const bool neg = isSymbol("-");
            const Nesting nesting(this);
            if (nesting.tooDeep() || !advance())
                return nullptr;
            auto arg = parseUnary();
            if (!arg || !neg)
                return arg;
            return unary(OpNeg, std::move(arg));
        }
        // A 'not' after an operator parses through parseNot and so takes a whole comparison: '1 +
        // not x = y' is 1 + not (x = y).
        if (isWord("not"))
            return parseNot();
        return parsePrimary();
    }

    // Without a field part the name becomes a Variable node. With one, the resolver maps it to a
    // binding and column index. Without a resolver, or when bindField declines, a MissingField
    // node is built instead of an error, so parsing still succeeds. Either kind gets the name in
    // the form DS."Field".
    std::unique_ptr<ExprNode> fieldOrVariable(const QString& ds, const QString& field, bool hasField)
    {
        auto n = std::make_unique<ExprNode>();
        if (!hasField) {
            n->kind = ExprNode::Variable;
            n->name = ds;
            return n;
        }
        int binding = -1, index = -1;
        if (m_resolver && m_resolver->bindField(ds, field, &binding, &index)) {
            n->kind = ExprNode::Field;
            n->binding = binding;
            n->index = index;
        } else {
            n->kind = ExprNode::MissingField;
        }
        n->name = ds + QStringLiteral(".\"") + field + u'"';
        return n;
    }

    std::unique_ptr<ExprNode> refNode(const QString& text)
    {
        // DS."Field", DS.Field or a variable name.
        const qsizetype dot = text.indexOf(u'.');
        // The first dot splits source from field: <A.B.C> gives source A and field 'B.C'.
        if (dot < 0)
            return fieldOrVariable(text, {}, false);
        QString field = text.mid(dot + 1);
        // Strips one pair of surrounding quotes; the size check stops a lone '"' from counting as
        // both quotes.
        if (field.startsWith(u'"') && field.endsWith(u'"') && field.size() >= 2)
            field = field.mid(1, field.size() - 2);
        return fieldOrVariable(text.left(dot), field, true);
    }

    std::unique_ptr<ExprNode> parsePrimary()
    {
        auto n = std::make_unique<ExprNode>();
        switch (m_tok.type) {
        case Token::Number:
            // The lexer has already stored a number token's value as qlonglong or double.
            n->value = m_tok.number;
            return advance() ? std::move(n) : nullptr;
        case Token::String:
            n->value = m_tok.text;
            return advance() ? std::move(n) : nullptr;
        case Token::Ref: {
            // The node is built before advancing because advance overwrites m_tok.
            auto r = refNode(m_tok.text);
            return advance() ? std::move(r) : nullptr;
        }
        case Token::Ident:
            return parseIdent();
        case Token::Symbol:
            // Parentheses only group and build no node of their own; the inner parseOr opens a new
            // Nesting level.
            if (isSymbol("(")) {
                if (!advance())
                    return nullptr;
                auto inner = parseOr();
                if (!inner)
                    return nullptr;
                if (!isSymbol(")")) {
                    m_error =
                        QCoreApplication::translate("tlp::report::Expression", "\")\" fehlt an Stelle %1")
                            .arg(m_tok.pos + 1);
                    return nullptr;
                }
                return advance() ? std::move(inner) : nullptr;
            }
            // Any other symbol, such as ')' or ',', cannot start an operand.
            [[fallthrough]];
        default:
            // At the end of the text the message says the expression ended early, as for '1 +'.
            m_error =
                m_tok.type == Token::End
                    ? QCoreApplication::translate("tlp::report::Expression", "Ausdruck endet unerwartet")
                    : QCoreApplication::translate("tlp::report::Expression",
                                                  "unerwartetes \"%1\" an Stelle %2")
                          .arg(m_tok.text)
                          .arg(m_tok.pos + 1);
            return nullptr;
        }
    }

    std::unique_ptr<ExprNode> parseIdent()
    {
        const QString name = m_tok.text;
        // The identifier is consumed first, so the following token decides between constant,
        // field, variable and call.
        if (!advance())
            return nullptr;
        // These words are checked before fields and calls, so 'true' and 'false' become boolean
        // constants even when followed by '.' or '('.
        if (name.compare(u"true", Qt::CaseInsensitive) == 0 || name.compare(u"false", Qt::CaseInsensitive) == 0) {
            auto n = std::make_unique<ExprNode>();
            n->value = name.compare(u"true", Qt::CaseInsensitive) == 0;
            return n;
        }
        if (name.compare(u"nil", Qt::CaseInsensitive) == 0 || name.compare(u"null", Qt::CaseInsensitive) == 0)
            return std::make_unique<ExprNode>();
        // The dotted form DS.Field or DS."Field" without angle brackets. A number or string after
        // the dot is rejected.
        if (isSymbol(".")) {
            if (!advance())
                return nullptr;
            if (m_tok.type != Token::QuotedName && m_tok.type != Token::Ident) {
                m_error =
                    QCoreApplication::translate("tlp::report::Expression", "Feldname nach \"%1.\" erwartet")
                        .arg(name);
                return nullptr;
            }
            const QString field = m_tok.text;
            if (!advance())
                return nullptr;
            return fieldOrVariable(name, field, true);
        }
        // A bare identifier not followed by '(' becomes a Variable node under that name.
        if (!isSymbol("("))
            return fieldOrVariable(name, {}, false);
        if (!advance())
            return nullptr;
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Call;
        // Call names are upper-cased for the built-in and aggregate checks; bindFunction below
        // still receives the name as written.
        n->name = name.toUpper();
        const bool aggregate = aggregateNames().contains(n->name);
        while (!isSymbol(")")) {
            // The band argument of an aggregate is a bare band name.
            if (aggregate && m_tok.type == Token::Ident && (n->args.size() == 1 || n->name == u"COUNT")) {
                const QString word = m_tok.text;
                if (!advance())
                    return nullptr;
                if (isSymbol(")") || isSymbol(",")) {
                    if (n->band.isEmpty())
                        n->band = word;
                    if (isSymbol(",") && !advance())
                        return nullptr;
                    continue;
                }
                m_error = QCoreApplication::translate("tlp::report::Expression", "Bandname in %1 erwartet")
                              .arg(n->name);
                return nullptr;
            }
            auto arg = parseOr();
            // Each argument raises the call's depth to one above its deepest argument.
            if (!arg || !withinDepth(n.get(), arg->depth))
                return nullptr;
            n->args.push_back(std::move(arg));
            if (isSymbol(",")) {
                if (!advance())
                    return nullptr;
                continue;
            }
            if (!isSymbol(")")) {
                m_error = QCoreApplication::translate("tlp::report::Expression",
                                                      "\",\" oder \")\" erwartet an Stelle %1")
                              .arg(m_tok.pos + 1);
                return nullptr;
            }
        }
        if (!advance())
            return nullptr;
        if (aggregate) {
            n->kind = ExprNode::Aggregate;
            // Only COUNT may come without an expression, as in COUNT(MasterData); SUM, AVG, MIN
            // and MAX need one.
            if (n->name != u"COUNT" && n->args.empty()) {
                m_error = QCoreApplication::translate("tlp::report::Expression", "%1 braucht einen Ausdruck")
                              .arg(n->name);
                return nullptr;
            }
            // The argument belongs to the aggregate: it is evaluated per row
            // of the band the aggregate runs over, not where it is shown.
            if (!n->args.empty())
                n->aggregateArg = std::shared_ptr<const ExprNode>(std::move(n->args.front()));
            // Arguments after the first are discarded; only the shared aggregateArg remains.
            n->args.clear();
            // A raw pointer into the tree being built. It stays valid because parse registers the
            // aggregates before returning the tree, and a failed parse frees the tree without
            // registering any.
            m_aggregates.push_back(n.get());
            return n;
        }
        if (m_resolver)
            n->function = m_resolver->bindFunction(name);
        // An unknown name fails the whole parse rather than waiting for evaluation.
        if (n->function < 0 && !isKnownFunction(n->name)) {
            m_error =
                QCoreApplication::translate("tlp::report::Expression", "unbekannte Funktion %1").arg(name);
            return nullptr;
        }
        return n;
    }

    Lexer m_lex;
    ExprResolver* m_resolver;
    Token m_tok;
    QString m_error;
    int m_nesting = 0;
    std::vector<ExprNode*> m_aggregates;  // in the tree being built
};

} // namespace

// Each call uses a fresh Parser, so no state carries over between texts. With a null resolver,
// fields become MissingField nodes, and no user function or aggregate is bound.
std::unique_ptr<ExprNode> parseExpression(const QString& text, ExprResolver* resolver, QString* error)
{
    Parser p(text, resolver);
    return p.parse(error);
}

// Walks the whole tree, including an aggregate's argument, which is held outside args. Only
// Variable nodes match, without regard to case; fields and call names never match.
bool usesName(const ExprNode& n, QStringView name)
{
    if (n.kind == ExprNode::Variable && n.name.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const auto& a : n.args)
        if (usesName(*a, name))
            return true;
    return n.aggregateArg && usesName(*n.aggregateArg, name);
}

} // namespace tlp::report
