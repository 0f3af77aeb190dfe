#include "report/expr/Lexer.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

bool identStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

bool Lexer::next(Token* t, QString* error)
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
            *error = QCoreApplication::translate("tlp::report::Expression", "Feldname ohne schließendes \"");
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
    *error = QCoreApplication::translate("tlp::report::Expression", "unerwartetes Zeichen '%1'").arg(c);
    return false;
}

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
