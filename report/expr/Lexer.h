#pragma once
// Splits expression text into tokens: numbers, 'strings' (with Pascal
// character codes such as #13#10), "quoted" field names, identifiers,
// <references> and operator symbols. Script text adds comments ({...},
// (*...*), //...), $hex numbers, character codes on their own (#13#10) and
// the symbols := : .. ^ @.

#include <QString>
#include <QVariant>

namespace tlp::report {

struct Token
{
    enum Type { End, Number, String, QuotedName, Ident, Ref, Symbol };
    Type type = End;
    QString text;
    QVariant number;
    qsizetype pos = 0;
};

class Lexer
{
public:
    enum class Mode { Expression, Script };
    explicit Lexer(const QString& s, Mode mode = Mode::Expression) : m_s(s), m_mode(mode) {}

    // The next token; false with *error on text that is no token.
    bool next(Token* t, QString* error);

private:
    // End of an angle-bracket reference <Name>, <DS."Field">, <Page#>;
    // -1 when the '<' is an operator.
    qsizetype refEnd(qsizetype p) const;
    // Script text: skips blanks and comments; false with *error on a
    // comment without its end.
    bool skipSpaceAndComments(QString* error);
    // Character codes #13#10 and strings joined to them, from m_p.
    bool lexString(Token* t, QString* error);

    const QString& m_s;
    Mode m_mode;
    qsizetype m_p = 0;
};

// The comparison (OpEq ... OpGe, see Expression.h) a symbol token stands
// for; OpNone for any other token. The same in expressions and scripts.
int comparisonOp(const Token& t);

} // namespace tlp::report
