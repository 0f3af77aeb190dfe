#pragma once
// Splits expression text into tokens: numbers, 'strings' (with Pascal
// character codes such as #13#10), "quoted" field names, identifiers,
// <references> and operator symbols.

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
    explicit Lexer(const QString& s) : m_s(s) {}

    // The next token; false with *error on text that is no token.
    bool next(Token* t, QString* error);

private:
    // End of an angle-bracket reference <Name>, <DS."Field">, <Page#>;
    // -1 when the '<' is an operator.
    qsizetype refEnd(qsizetype p) const;

    const QString& m_s;
    qsizetype m_p = 0;
};

} // namespace tlp::report
