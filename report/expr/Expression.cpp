#include "report/expr/Expression.h"

#include "report/expr/Formats.h"

#include <cmath>

namespace tlp::report {

namespace {

enum Op {
    OpNone,
    OpAdd,
    OpSub,
    OpMul,
    OpDiv,
    OpIntDiv,
    OpMod,
    OpEq,
    OpNe,
    OpLt,
    OpGt,
    OpLe,
    OpGe,
    OpAnd,
    OpOr,
    OpXor,
    OpNot,
    OpNeg
};

struct Token
{
    enum Type { End, Number, String, QuotedName, Ident, Ref, Symbol };
    Type type = End;
    QString text;
    QVariant number;
    qsizetype pos = 0;
};

bool identStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

class Lexer
{
public:
    explicit Lexer(const QString& s) : m_s(s) {}

    bool next(Token* t, QString* error)
    {
        const QString& s = m_s;
        while (m_p < s.size() && s[m_p].isSpace())
            ++m_p;
        t->pos = m_p;
        t->text.clear();
        if (m_p >= s.size()) {
            t->type = Token::End;
            return true;
        }
        const QChar c = s[m_p];
        if (c.isDigit() || (c == u'.' && m_p + 1 < s.size() && s[m_p + 1].isDigit())) {
            qsizetype e = m_p;
            while (e < s.size() && s[e].isDigit())
                ++e;
            bool isFloat = false;
            if (e < s.size() && s[e] == u'.' && e + 1 < s.size() && s[e + 1].isDigit()) {
                isFloat = true;
                ++e;
                while (e < s.size() && s[e].isDigit())
                    ++e;
            }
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
            const qlonglong i = isFloat ? 0 : num.toLongLong(&ok);
            t->number = ok ? QVariant(i) : QVariant(num.toDouble());
            t->type = Token::Number;
            t->text = num;
            m_p = e;
            return true;
        }
        if (c == u'\'') {
            QString out;
            qsizetype p = m_p + 1;
            while (true) {
                if (p >= s.size()) {
                    *error = QStringLiteral("Zeichenkette ohne Ende");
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
            // Pascal character codes right after a string: 'a'#13#10'b'
            while (p < s.size() && s[p] == u'#') {
                qsizetype e = p + 1;
                while (e < s.size() && s[e].isDigit())
                    ++e;
                if (e == p + 1)
                    break;
                out += QChar(char16_t(s.mid(p + 1, e - p - 1).toUInt()));
                p = e;
                if (p < s.size() && s[p] == u'\'') {
                    // continue with the next string part
                    qsizetype q = p + 1;
                    while (q < s.size()) {
                        if (s[q] == u'\'') {
                            if (q + 1 < s.size() && s[q + 1] == u'\'') {
                                out += u'\'';
                                q += 2;
                                continue;
                            }
                            break;
                        }
                        out += s[q++];
                    }
                    p = q + 1;
                }
            }
            t->type = Token::String;
            t->text = out;
            m_p = p;
            return true;
        }
        if (c == u'"') {
            const qsizetype e = s.indexOf(u'"', m_p + 1);
            if (e < 0) {
                *error = QStringLiteral("Feldname ohne schließendes \"");
                return false;
            }
            t->type = Token::QuotedName;
            t->text = s.mid(m_p + 1, e - m_p - 1);
            m_p = e + 1;
            return true;
        }
        if (c == u'<') {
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
        static const QString two[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        for (const QString& op : two)
            if (QStringView(s).mid(m_p, 2) == op) {
                t->type = Token::Symbol;
                t->text = op;
                m_p += 2;
                return true;
            }
        if (QStringLiteral("+-*/=<>(),.;[]").contains(c)) {
            t->type = Token::Symbol;
            t->text = c;
            ++m_p;
            return true;
        }
        *error = QStringLiteral("unerwartetes Zeichen '%1'").arg(c);
        return false;
    }

private:
    // End of an angle-bracket reference <Name>, <DS."Field">, <Page#>;
    // -1 when the '<' is an operator.
    qsizetype refEnd(qsizetype p) const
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

    const QString& m_s;
    qsizetype m_p = 0;
};

const QStringList& aggregateNames()
{
    static const QStringList names = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                      QStringLiteral("MIN"), QStringLiteral("MAX")};
    return names;
}

class Parser
{
public:
    Parser(const QString& s, ExprResolver* r) : m_lex(s), m_resolver(r) {}

    std::unique_ptr<ExprNode> parse(QString* error)
    {
        if (!advance())
            return fail(error);
        auto n = parseOr();
        if (!n)
            return fail(error);
        if (m_tok.type != Token::End) {
            m_error = QStringLiteral("unerwartetes \"%1\" an Stelle %2").arg(m_tok.text).arg(m_tok.pos + 1);
            return fail(error);
        }
        return n;
    }

private:
    std::unique_ptr<ExprNode> fail(QString* error)
    {
        *error = m_error;
        return nullptr;
    }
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
        return m_tok.type == Token::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    static std::unique_ptr<ExprNode> binary(int op, std::unique_ptr<ExprNode> a, std::unique_ptr<ExprNode> b)
    {
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Binary;
        n->op = op;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    std::unique_ptr<ExprNode> parseOr()
    {
        auto left = parseAnd();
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
        if (isWord("not")) {
            if (!advance())
                return nullptr;
            auto arg = parseNot();
            if (!arg)
                return nullptr;
            auto n = std::make_unique<ExprNode>();
            n->kind = ExprNode::Unary;
            n->op = OpNot;
            n->args.push_back(std::move(arg));
            return n;
        }
        return parseCompare();
    }
    std::unique_ptr<ExprNode> parseCompare()
    {
        auto left = parseAdd();
        while (left) {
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
        if (isSymbol("-") || isSymbol("+")) {
            const bool neg = isSymbol("-");
            if (!advance())
                return nullptr;
            auto arg = parseUnary();
            if (!arg || !neg)
                return arg;
            auto n = std::make_unique<ExprNode>();
            n->kind = ExprNode::Unary;
            n->op = OpNeg;
            n->args.push_back(std::move(arg));
            return n;
        }
        if (isWord("not"))
            return parseNot();
        return parsePrimary();
    }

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
        if (dot < 0)
            return fieldOrVariable(text, {}, false);
        QString field = text.mid(dot + 1);
        if (field.startsWith(u'"') && field.endsWith(u'"') && field.size() >= 2)
            field = field.mid(1, field.size() - 2);
        return fieldOrVariable(text.left(dot), field, true);
    }

    std::unique_ptr<ExprNode> parsePrimary()
    {
        auto n = std::make_unique<ExprNode>();
        switch (m_tok.type) {
        case Token::Number:
            n->value = m_tok.number;
            return advance() ? std::move(n) : nullptr;
        case Token::String:
            n->value = m_tok.text;
            return advance() ? std::move(n) : nullptr;
        case Token::Ref: {
            auto r = refNode(m_tok.text);
            return advance() ? std::move(r) : nullptr;
        }
        case Token::Ident:
            return parseIdent();
        case Token::Symbol:
            if (isSymbol("(")) {
                if (!advance())
                    return nullptr;
                auto inner = parseOr();
                if (!inner)
                    return nullptr;
                if (!isSymbol(")")) {
                    m_error = QStringLiteral("\")\" fehlt an Stelle %1").arg(m_tok.pos + 1);
                    return nullptr;
                }
                return advance() ? std::move(inner) : nullptr;
            }
            [[fallthrough]];
        default:
            m_error = m_tok.type == Token::End ? QStringLiteral("Ausdruck endet unerwartet")
                                               : QStringLiteral("unerwartetes \"%1\" an Stelle %2")
                                                     .arg(m_tok.text)
                                                     .arg(m_tok.pos + 1);
            return nullptr;
        }
    }

    std::unique_ptr<ExprNode> parseIdent()
    {
        const QString name = m_tok.text;
        if (!advance())
            return nullptr;
        if (name.compare(u"true", Qt::CaseInsensitive) == 0 || name.compare(u"false", Qt::CaseInsensitive) == 0) {
            auto n = std::make_unique<ExprNode>();
            n->value = name.compare(u"true", Qt::CaseInsensitive) == 0;
            return n;
        }
        if (name.compare(u"nil", Qt::CaseInsensitive) == 0 || name.compare(u"null", Qt::CaseInsensitive) == 0)
            return std::make_unique<ExprNode>();
        if (isSymbol(".")) {
            if (!advance())
                return nullptr;
            if (m_tok.type != Token::QuotedName && m_tok.type != Token::Ident) {
                m_error = QStringLiteral("Feldname nach \"%1.\" erwartet").arg(name);
                return nullptr;
            }
            const QString field = m_tok.text;
            if (!advance())
                return nullptr;
            return fieldOrVariable(name, field, true);
        }
        if (!isSymbol("("))
            return fieldOrVariable(name, {}, false);
        if (!advance())
            return nullptr;
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Call;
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
                m_error = QStringLiteral("Bandname in %1 erwartet").arg(n->name);
                return nullptr;
            }
            auto arg = parseOr();
            if (!arg)
                return nullptr;
            n->args.push_back(std::move(arg));
            if (isSymbol(",")) {
                if (!advance())
                    return nullptr;
                continue;
            }
            if (!isSymbol(")")) {
                m_error = QStringLiteral("\",\" oder \")\" erwartet an Stelle %1").arg(m_tok.pos + 1);
                return nullptr;
            }
        }
        if (!advance())
            return nullptr;
        if (aggregate) {
            n->kind = ExprNode::Aggregate;
            if (n->name != u"COUNT" && n->args.empty()) {
                m_error = QStringLiteral("%1 braucht einen Ausdruck").arg(n->name);
                return nullptr;
            }
            if (m_resolver)
                n->aggregateId = m_resolver->addAggregate(n.get());
            return n;
        }
        if (!knownFunction(n->name)) {
            m_error = QStringLiteral("unbekannte Funktion %1").arg(name);
            return nullptr;
        }
        return n;
    }

    static bool knownFunction(const QString& upper);

    Lexer m_lex;
    ExprResolver* m_resolver;
    Token m_tok;
    QString m_error;
};

bool usesName(const ExprNode& n, QStringView name)
{
    if (n.kind == ExprNode::Variable && n.name.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const auto& a : n.args)
        if (usesName(*a, name))
            return true;
    return false;
}

} // namespace

Expression Expression::compile(const QString& text, ExprResolver* resolver)
{
    Expression e;
    e.m_source = text;
    if (text.trimmed().isEmpty()) {
        e.m_root = std::make_unique<ExprNode>();
        return e;
    }
    Parser p(text, resolver);
    QString err;
    e.m_root = p.parse(&err);
    if (!e.m_root)
        e.m_error = QStringLiteral("Ausdruck \"%1\": %2").arg(text, err);
    return e;
}

bool Expression::usesVariable(QStringView name) const
{
    return m_root && usesName(*m_root, name);
}

QVariant Expression::evaluate(ExprEnv& env) const
{
    if (!m_root) {
        env.problem(m_error);
        return {};
    }
    return evaluateNode(*m_root, env);
}

// ---- values ----------------------------------------------------------------

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

namespace {

bool isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime;
}

// Delphi date numbers: days since 1899-12-30.
const QDateTime& epoch()
{
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0));
    return e;
}

double dateToNumber(const QVariant& v)
{
    QDateTime dt;
    if (v.typeId() == QMetaType::QDate)
        dt = QDateTime(v.toDate(), QTime(0, 0));
    else if (v.typeId() == QMetaType::QTime)
        return QTime(0, 0).msecsTo(v.toTime()) / 86400000.0;
    else
        dt = v.toDateTime();
    const QDateTime local(dt.date(), dt.time());
    return epoch().msecsTo(local) / 86400000.0;
}

QDateTime numberToDate(double d)
{
    return epoch().addMSecs(qint64(std::llround(d * 86400000.0)));
}

QDateTime toDateTime(const QVariant& v, const QLocale& locale)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (isNumeric(v))
        return numberToDate(v.toDouble());
    const QString s = v.toString().trimmed();
    for (const QString& fmt : {locale.dateTimeFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::ShortFormat),
                               QStringLiteral("dd.MM.yyyy HH:mm:ss"), QStringLiteral("dd.MM.yyyy"),
                               QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                               QStringLiteral("yyyy-MM-dd")}) {
        QDateTime dt = locale.toDateTime(s, fmt);
        if (dt.isValid())
            return dt;
    }
    return QDateTime::fromString(s, Qt::ISODate);
}

QString textOf(const QVariant& v, ExprEnv& env)
{
    return displayText(v, env.locale());
}

} // namespace

double toNumber(const QVariant& v, bool* ok)
{
    if (ok)
        *ok = true;
    if (isNumeric(v) || v.typeId() == QMetaType::Bool)
        return v.toDouble();
    if (isDate(v))
        return dateToNumber(v);
    if (!v.isValid() || v.isNull())
        return 0;
    QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool good = false;
    double d = s.toDouble(&good);
    if (!good) {
        s.replace(u',', u'.');
        d = s.toDouble(&good);
    }
    if (ok)
        *ok = good;
    return good ? d : 0;
}

bool toBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumeric(v))
        return v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    return s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1";
}

QString displayText(const QVariant& v, const QLocale& locale)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return formatGeneral(v.toDouble(), locale);
    case QMetaType::QDate:
        return v.toDate().toString(locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy"))
                                       ? locale.dateFormat(QLocale::ShortFormat)
                                       : QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        QString s = displayText(dt.date(), locale);
        if (dt.time() != QTime(0, 0))
            s += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// ---- evaluation -------------------------------------------------------------

namespace {

QVariant arithmetic(int op, const QVariant& a, const QVariant& b, ExprEnv& env)
{
    if (op == OpAdd && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)) {
        // A string only adds as a number when both sides are numbers.
        if (!(isNumeric(a) && isNumeric(b))) {
            return QString(textOf(a, env) + textOf(b, env));
        }
    }
    if ((op == OpAdd || op == OpSub) && isDate(a) && !isDate(b)) {
        const double d = toNumber(b);
        return toDateTime(a, env.locale()).addMSecs(qint64(std::llround((op == OpAdd ? d : -d) * 86400000.0)));
    }
    if (op == OpSub && isDate(a) && isDate(b))
        return dateToNumber(a) - dateToNumber(b);
    const bool ints = (isInteger(a) || a.isNull()) && (isInteger(b) || b.isNull());
    if (ints && op != OpDiv) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        switch (op) {
        case OpAdd: return x + y;
        case OpSub: return x - y;
        case OpMul: return x * y;
        case OpIntDiv:
            if (y == 0) {
                env.problem(QStringLiteral("Division durch 0"));
                return {};
            }
            return x / y;
        case OpMod:
            if (y == 0) {
                env.problem(QStringLiteral("Division durch 0"));
                return {};
            }
            return x % y;
        default: break;
        }
    }
    const double x = toNumber(a), y = toNumber(b);
    switch (op) {
    case OpAdd: return x + y;
    case OpSub: return x - y;
    case OpMul: return x * y;
    case OpDiv:
        if (y == 0) {
            env.problem(QStringLiteral("Division durch 0"));
            return {};
        }
        return x / y;
    case OpIntDiv:
    case OpMod: {
        const qlonglong xi = qlonglong(std::trunc(x)), yi = qlonglong(std::trunc(y));
        if (yi == 0) {
            env.problem(QStringLiteral("Division durch 0"));
            return {};
        }
        return op == OpIntDiv ? xi / yi : xi % yi;
    }
    default: return {};
    }
}

int compareValues(const QVariant& a, const QVariant& b, ExprEnv& env)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull && bNull)
        return 0;
    if (isDate(a) || isDate(b)) {
        const double x = isDate(a) ? dateToNumber(a) : dateToNumber(toDateTime(a, env.locale()));
        const double y = isDate(b) ? dateToNumber(b) : dateToNumber(toDateTime(b, env.locale()));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool aNum = isNumeric(a) || a.typeId() == QMetaType::Bool;
    const bool bNum = isNumeric(b) || b.typeId() == QMetaType::Bool;
    if ((aNum || aNull) && (bNum || bNull)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (aNum || bNum) {
        bool okA = true, okB = true;
        const double x = toNumber(a, &okA), y = toNumber(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(textOf(a, env), textOf(b, env), Qt::CaseSensitive) < 0
               ? -1
               : (textOf(a, env) == textOf(b, env) ? 0 : 1);
}

QVariant logic(int op, const QVariant& a, const QVariant& b)
{
    if (isInteger(a) && isInteger(b) && a.typeId() != QMetaType::Bool && b.typeId() != QMetaType::Bool) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return op == OpAnd ? (x & y) : op == OpOr ? (x | y) : (x ^ y);
    }
    const bool x = toBool(a), y = toBool(b);
    return op == OpAnd ? (x && y) : op == OpOr ? (x || y) : (x != y);
}

} // namespace

QVariant callFunction(const ExprNode& node, ExprEnv& env);

QVariant evaluateNode(const ExprNode& n, ExprEnv& env)
{
    switch (n.kind) {
    case ExprNode::Literal:
        return n.value;
    case ExprNode::Field:
        return env.field(n.binding, n.index);
    case ExprNode::MissingField:
        env.problem(QStringLiteral("Feld %1 gibt es nicht").arg(n.name));
        return {};
    case ExprNode::Variable: {
        bool found = false;
        QVariant v = env.variable(n.name, &found);
        if (!found)
            env.problem(QStringLiteral("Variable \"%1\" ist unbekannt").arg(n.name));
        return v;
    }
    case ExprNode::Unary: {
        const QVariant v = evaluateNode(*n.args[0], env);
        if (n.op == OpNot) {
            if (isInteger(v) && v.typeId() != QMetaType::Bool)
                return ~v.toLongLong();
            return !toBool(v);
        }
        if (isInteger(v))
            return -v.toLongLong();
        return -toNumber(v);
    }
    case ExprNode::Binary: {
        const QVariant a = evaluateNode(*n.args[0], env);
        if (n.op == OpAnd && a.typeId() == QMetaType::Bool && !a.toBool())
            return false;
        if (n.op == OpOr && a.typeId() == QMetaType::Bool && a.toBool())
            return true;
        const QVariant b = evaluateNode(*n.args[1], env);
        switch (n.op) {
        case OpEq: return compareValues(a, b, env) == 0;
        case OpNe: return compareValues(a, b, env) != 0;
        case OpLt: return compareValues(a, b, env) < 0;
        case OpGt: return compareValues(a, b, env) > 0;
        case OpLe: return compareValues(a, b, env) <= 0;
        case OpGe: return compareValues(a, b, env) >= 0;
        case OpAnd:
        case OpOr:
        case OpXor: return logic(n.op, a, b);
        default: return arithmetic(n.op, a, b, env);
        }
    }
    case ExprNode::Call:
        return callFunction(n, env);
    case ExprNode::Aggregate:
        return env.aggregate(n.aggregateId);
    }
    return {};
}

// ---- functions -------------------------------------------------------------

bool Parser::knownFunction(const QString& u)
{
    static const QStringList names = {
        QStringLiteral("IIF"),        QStringLiteral("COPY"),        QStringLiteral("TRIM"),
        QStringLiteral("LENGTH"),     QStringLiteral("UPPERCASE"),   QStringLiteral("LOWERCASE"),
        QStringLiteral("INTTOSTR"),   QStringLiteral("FLOATTOSTR"),  QStringLiteral("FORMATFLOAT"),
        QStringLiteral("FORMATDATETIME"), QStringLiteral("DATETOSTR"), QStringLiteral("TIMETOSTR"),
        QStringLiteral("DATETIMETOSTR"), QStringLiteral("ROUND"),     QStringLiteral("TRUNC"),
        QStringLiteral("ABS"),        QStringLiteral("POS"),         QStringLiteral("STRTOINT"),
        QStringLiteral("STRTOFLOAT"), QStringLiteral("STRTODATE"),   QStringLiteral("DATE"),
        QStringLiteral("TIME"),       QStringLiteral("NOW"),         QStringLiteral("TRIMLEFT"),
        QStringLiteral("TRIMRIGHT"),  QStringLiteral("VARTOSTR"),    QStringLiteral("FRAC"),
        QStringLiteral("INT"),        QStringLiteral("FORMAT"),      QStringLiteral("STRINGREPLACE"),
        QStringLiteral("DAYOF"),      QStringLiteral("MONTHOF"),     QStringLiteral("YEAROF"),
        QStringLiteral("FORMATMASKTEXT"), QStringLiteral("NAMECASE"), QStringLiteral("CHR"),
    };
    return names.contains(u);
}

QVariant callFunction(const ExprNode& n, ExprEnv& env)
{
    const QString& f = n.name;
    const auto argc = n.args.size();
    auto arg = [&](size_t i) { return i < argc ? evaluateNode(*n.args[i], env) : QVariant(); };
    auto need = [&](size_t count) {
        if (argc < count) {
            env.problem(QStringLiteral("%1 braucht %2 Argumente").arg(f).arg(count));
            return false;
        }
        return true;
    };
    const QLocale locale = env.locale();
    if (f == u"IIF") {
        if (!need(3))
            return {};
        return toBool(arg(0)) ? arg(1) : arg(2);
    }
    if (f == u"COPY") {
        if (!need(2))
            return {};
        const QString s = textOf(arg(0), env);
        const qlonglong from = qMax<qlonglong>(1, arg(1).toLongLong());
        const qlonglong count = argc > 2 ? arg(2).toLongLong() : s.size();
        if (count <= 0 || from > s.size())
            return QString();
        return s.mid(from - 1, count);
    }
    if (f == u"TRIM")
        return textOf(arg(0), env).trimmed();
    if (f == u"TRIMLEFT") {
        QString s = textOf(arg(0), env);
        qsizetype i = 0;
        while (i < s.size() && s[i].isSpace())
            ++i;
        return s.mid(i);
    }
    if (f == u"TRIMRIGHT") {
        QString s = textOf(arg(0), env);
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isSpace())
            --i;
        return s.left(i);
    }
    if (f == u"LENGTH")
        return qlonglong(textOf(arg(0), env).size());
    if (f == u"UPPERCASE")
        return textOf(arg(0), env).toUpper();
    if (f == u"LOWERCASE")
        return textOf(arg(0), env).toLower();
    if (f == u"NAMECASE") {
        QString s = textOf(arg(0), env).toLower();
        for (qsizetype i = 0; i < s.size(); ++i)
            if (i == 0 || !s[i - 1].isLetter())
                s[i] = s[i].toUpper();
        return s;
    }
    if (f == u"INTTOSTR")
        return QString::number(qlonglong(std::llround(toNumber(arg(0)))));
    if (f == u"FLOATTOSTR" || f == u"VARTOSTR")
        return f == u"VARTOSTR" ? textOf(arg(0), env) : formatGeneral(toNumber(arg(0)), locale);
    if (f == u"FORMATFLOAT") {
        if (!need(2))
            return {};
        return formatFloatMask(textOf(arg(0), env), toNumber(arg(1)), locale);
    }
    if (f == u"FORMAT") {
        if (!need(2))
            return {};
        return formatDelphi(textOf(arg(0), env), arg(1), locale);
    }
    if (f == u"FORMATDATETIME") {
        if (!need(2))
            return {};
        return formatDateTimeMask(textOf(arg(0), env), toDateTime(arg(1), locale), locale);
    }
    if (f == u"DATETOSTR")
        return formatDateTimeMask(QStringLiteral("ddddd"), toDateTime(arg(0), locale), locale);
    if (f == u"TIMETOSTR")
        return formatDateTimeMask(QStringLiteral("hh:nn:ss"), toDateTime(arg(0), locale), locale);
    if (f == u"DATETIMETOSTR")
        return formatDateTimeMask(QStringLiteral("ddddd hh:nn:ss"), toDateTime(arg(0), locale), locale);
    if (f == u"ROUND") {
        const double d = toNumber(arg(0));
        if (argc > 1) {
            const double p = std::pow(10.0, double(arg(1).toLongLong()));
            return std::round(d * p) / p;
        }
        // Banker's rounding as Pascal's Round does.
        const double r = std::nearbyint(d);
        return qlonglong(r);
    }
    if (f == u"TRUNC" || f == u"INT")
        return f == u"TRUNC" ? QVariant(qlonglong(std::trunc(toNumber(arg(0))))) : QVariant(std::trunc(toNumber(arg(0))));
    if (f == u"FRAC") {
        const double d = toNumber(arg(0));
        return d - std::trunc(d);
    }
    if (f == u"ABS") {
        const QVariant v = arg(0);
        if (isInteger(v))
            return qAbs(v.toLongLong());
        return std::fabs(toNumber(v));
    }
    if (f == u"POS") {
        if (!need(2))
            return {};
        return qlonglong(textOf(arg(1), env).indexOf(textOf(arg(0), env)) + 1);
    }
    if (f == u"STRTOINT") {
        bool ok = false;
        const qlonglong v = textOf(arg(0), env).trimmed().toLongLong(&ok);
        if (!ok)
            env.problem(QStringLiteral("\"%1\" ist keine ganze Zahl").arg(textOf(arg(0), env)));
        return v;
    }
    if (f == u"STRTOFLOAT") {
        bool ok = false;
        const double v = toNumber(textOf(arg(0), env), &ok);
        if (!ok)
            env.problem(QStringLiteral("\"%1\" ist keine Zahl").arg(textOf(arg(0), env)));
        return v;
    }
    if (f == u"STRTODATE")
        return toDateTime(arg(0), locale);
    if (f == u"CHR")
        return QString(QChar(char16_t(arg(0).toLongLong())));
    if (f == u"STRINGREPLACE") {
        if (!need(3))
            return {};
        QString s = textOf(arg(0), env);
        return s.replace(textOf(arg(1), env), textOf(arg(2), env));
    }
    if (f == u"DAYOF")
        return qlonglong(toDateTime(arg(0), locale).date().day());
    if (f == u"MONTHOF")
        return qlonglong(toDateTime(arg(0), locale).date().month());
    if (f == u"YEAROF")
        return qlonglong(toDateTime(arg(0), locale).date().year());
    if (f == u"FORMATMASKTEXT") {
        if (!need(2))
            return {};
        return formatMaskText(textOf(arg(0), env), textOf(arg(1), env));
    }
    if (f == u"DATE")
        return env.now().date();
    if (f == u"TIME")
        return env.now().time();
    if (f == u"NOW")
        return env.now();
    env.problem(QStringLiteral("unbekannte Funktion %1").arg(f));
    return {};
}

} // namespace tlp::report
