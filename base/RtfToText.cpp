#include "base/TextFunctions.h"

#include "base/rtf/RtfDocument.h"
#include "platform/System.h"

namespace tlp {

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Drops every \pard and turns every \par into the marker [LF], so that each
// paragraph is read as one line with visible markers. Only whole control words
// count: \paperw, \pardirnatural or an escaped "\\par" stay as they are. The
// space that ends a control word goes with it, so it does not become text.
QString markParagraphs(const QString& rtf)
{
    QString out;
    out.reserve(rtf.size());
    qsizetype i = 0;
    while (i < rtf.size()) {
        const QChar c = rtf.at(i);
        if (c != u'\\' || i + 1 >= rtf.size()) {
            out += c;
            ++i;
            continue;
        }
        if (!isAsciiLetter(rtf.at(i + 1))) {
            out += c;
            out += rtf.at(i + 1);
            i += 2;
            continue;
        }
        qsizetype end = i + 1;
        while (end < rtf.size() && isAsciiLetter(rtf.at(end)))
            ++end;
        const QStringView word = QStringView(rtf).mid(i + 1, end - i - 1);
        const bool pard = word.compare(QLatin1String("pard"), Qt::CaseInsensitive) == 0;
        const bool par = word.compare(QLatin1String("par"), Qt::CaseInsensitive) == 0;
        if (!pard && !par) {
            out += QStringView(rtf).mid(i, end - i);
            i = end;
            continue;
        }
        if (end < rtf.size() && rtf.at(end) == u' ')
            ++end;
        if (par)
            out += QLatin1String("[LF]");
        i = end;
    }
    return out;
}

} // namespace

QString RtfToText(QWidget* Owner, const QString& RtfText, bool Convert)
{
    if (RtfText.isEmpty())
        return {};
    const QString source = Convert ? markParagraphs(RtfText) : RtfText;
    QString text = rtf::rtfToPlainText(source);
    if (Convert) {
        text = ReplaceOccurrences(text, QStringLiteral("\r\n-"), QStringLiteral("[LF]-"), false, 0);
        text = JoinWrappedLines(text);
    }
    return text;
}

void CopyTextToClipboard(const QString& S)
{
    systemServices().setClipboardText(S);
}

} // namespace tlp
