/*
 * Builds the HTML list page as a list of text lines. HtmlPageHead empties the buffer and writes
 * the doctype, the head and a style sheet generated from a fixed rule table. HtmlCell appends one
 * td line per call, HtmlPageFoot closes body and html, and htmlText escapes plain text for use as
 * cell content. The head must come first because it clears the buffer, and the foot must come
 * last. The caller writes the table and row tags between them.
 */
#include "ui/HtmlWriters.h"

namespace tlp {

namespace {

// One CSS rule. Selector and font size are always written; color and background are written only
// when they are non-empty, and other is appended as given.
struct StyleRule
{
    // Selector as written in the sheet, e.g. td.cell, the class HtmlCell falls back to.
    const char* selector;
    // Font size as a CSS value; entries such as 10 carry no unit and are written exactly as they
    // are.
    const char* size;
    const char* color;       // empty: none
    const char* background;  // empty: none
    // Further declarations, copied verbatim; every entry in the table ends them with a semicolon.
    const char* other;
};

// The page's style sheet, one rule per line.
const StyleRule kRules[] = {
    {"body", "10", "", "white", "font-weight: normal; margin-left: 1px;"},
    {"h1", "150%", "black", "", "font-weight: normal; font-style: normal;"},
    {"h2", "200%", "black", "", "font-weight: normal; font-style: normal;"},
    {"h3", "300%", "black", "", "font-weight: bolder; border-bottom: solid thin black;"},
    {"p,li", "100%", "black", "", "font-weight: normal; line-height: 100%;"},
    {"a", "100%", "black", "", "font-weight: normal; line-height: 100%;"},
    {"th", "10", "black", "", "font-style: normal;"},
    {"td.cell", "12", "black", "", "font-style: normal;"},
    {"td.cellcolor", "12", "black", "gold", "font-style: normal;"},
    {"td.cellgold10", "10", "black", "gold", "font-style: normal;"},
    {"td.cellgold12", "12", "black", "gold", "font-style: normal;"},
    {"td.cellgreen10", "10", "black", "lawngreen", "font-style: normal;"},
    {"td.cellgreen12", "12", "black", "lawngreen", "font-style: normal;"},
    {"td.cellblue10", "10", "black", "powderblue", "font-style: normal;"},
    {"td.cellblue12", "12", "black", "powderblue", "font-style: normal;"},
    {"td.fett", "14", "black", "", "font-style: normal; font-weight: bolder;"},
    {"td.fettnormal", "12", "black", "", "font-style: normal; font-weight: bolder;"},
    {"td.grau", "12", "gray", "", "font-style: normal;"},
    {"td.blau", "12", "blue", "", "font-style: normal;"},
    {"td.blaufett", "12", "blue", "", "font-style: normal; font-weight: bolder;"},
    {"td.blaufett14", "14", "blue", "", "font-style: normal; font-weight: bolder;"},
    {"td.rot", "12", "red", "", "font-style: normal;"},
    {"td.rotfett", "12", "red", "", "font-style: normal; font-weight: bolder;"},
    {"td.gruen", "12", "green", "", "font-style: normal;"},
    {"td.gruenfett", "12", "green", "", "font-style: normal; font-weight: bolder;"},
    {"td.gruenfett14", "14", "green", "", "font-style: normal; font-weight: bolder;"},
    {"td.minus", "12", "white", "crimson", "font-style: normal; font-weight: bolder;"},
    {"td.plus", "12", "white", "forestgreen", "font-style: normal; font-weight: bolder;"},
    {"td.ang", "12", "black", "lawngreen", "font-style: normal; font-weight: bolder;"},
    {"td.int", "12", "white", "deepskyblue", "font-style: normal; font-weight: bolder;"},
    {"td.auf", "12", "black", "chartreuse", "font-style: normal; font-weight: bolder;"},
    {"td.rep", "12", "white", "darkblue", "font-style: normal; font-weight: bolder;"},
    {"td.aus", "12", "white", "firebrick", "font-style: normal; font-weight: bolder;"},
    {"td.tra", "12", "black", "goldenrod", "font-style: normal; font-weight: bolder;"},
    {"td.ok", "14", "black", "#00FF00", "font-style: normal; font-weight: bolder;"},
    {"td.achtung", "14", "black", "yellow", "font-style: normal; font-weight: bolder;"},
    {"td.achtung2", "14", "white", "tomato", "font-style: normal; font-weight: bolder; font-color:white;"},
    {"td.klein", "10", "black", "", "font-style: italic;"},
    {"td.kleinfett", "10", "black", "", "font-weight: bold;"},
    {"td.kleinnormal", "10", "black", "", "font-style: normal;"},
    {"td.kleinhigr", "10", "black", "#F0F8FF", "font-style: italic;"},
    {"td.ZwiSumme", "12", "black", "lightgrey", "font-style: normal; font-weight: bolder;"},
    {"td.Summe", "14", "black", "#F0F8FF", "font-style: normal; font-weight: bolder;"},
};

// Turns one rule into one indented line. The td.cell entry, for example, gives: td.cell {
// font-family: Helvetica,Segoe UI,sans-serif; font-size: 12; color: black; font-style: normal; }
QString ruleLine(const StyleRule& r)
{
    QString line = QStringLiteral("  ") + QLatin1String(r.selector) +
                   QStringLiteral(" { font-family: Helvetica,Segoe UI,sans-serif; font-size: ") +
                   QLatin1String(r.size) + QLatin1Char(';');
    // Tests only the first character, so the table's fields must point to strings, with an empty
    // one meaning none.
    if (*r.color)
        line += QStringLiteral(" color: ") + QLatin1String(r.color) + QLatin1Char(';');
    if (*r.background)
        line += QStringLiteral(" background-color: ") + QLatin1String(r.background) + QLatin1Char(';');
    line += QLatin1Char(' ') + QLatin1String(r.other) + QStringLiteral(" }");
    return line;
}

const QChar kQuote = QLatin1Char('"');

} // namespace

void HtmlPageHead(QStringList& buffer)
{
    // Any earlier content of the buffer is lost, and the head always starts it.
    buffer.clear();
    buffer << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">")
           << QStringLiteral("<html>") << QStringLiteral("<head>") << QStringLiteral(" <style type=\"text/css\">");
    // One line per table entry, in table order.
    for (const StyleRule& r : kRules)
        buffer << ruleLine(r);
    buffer << QStringLiteral(" </style>") << QStringLiteral("</head>")
           << QStringLiteral("<!--------------------------------------------->") << QStringLiteral("<body>");
}

void HtmlCell(QStringList& buffer, const QString& sText, const QString& sAlign, const QString& sWidth,
              const QString& sClass, const QString& sVAlign, int iRowSpan, const QString& sBgColor, int iColSpan,
              int iBorder)
{
    // Every cell carries a class, cell when sClass is empty. For example, text X, align left,
    // empty width and class, valign center, spans 0, no colour and border 1 give a td line with
    // class cell, ALIGN=left, VALIGN=center and a solid border of width 1, with the text followed
    // by a space and the closing tag.
    QString line = QStringLiteral("   <td  class=") + kQuote + (sClass.isEmpty() ? QStringLiteral("cell") : sClass) +
                   kQuote + QLatin1Char(' ');
    if (iRowSpan > 0)
        line += QStringLiteral(" rowspan=") + kQuote + QString::number(iRowSpan) + kQuote + QLatin1Char(' ');
    if (iColSpan > 0)
        line += QStringLiteral(" colspan=") + kQuote + QString::number(iColSpan) + kQuote + QLatin1Char(' ');
    if (!sWidth.isEmpty())
        line += QStringLiteral(" width=") + kQuote + sWidth + kQuote;
    // ALIGN and VALIGN values are written without quotes, so they must be single words such as
    // left or center.
    if (!sAlign.isEmpty())
        line += QStringLiteral(" ALIGN=") + sAlign;
    if (!sVAlign.isEmpty())
        line += QStringLiteral(" VALIGN=") + sVAlign;
    if (!sBgColor.isEmpty())
        line += QStringLiteral(" style=") + kQuote + QStringLiteral("background-color:") + sBgColor + kQuote;
    // A border of 0 is still written as width 0; only a negative value leaves the attribute out.
    if (iBorder >= 0)
        line += QStringLiteral(" style=") + kQuote + QStringLiteral("border-style:solid; border-width:") +
                QString::number(iBorder) + kQuote;
    // A space always follows the text before the closing tag.
    line += QLatin1Char('>') + sText + QStringLiteral(" </td>");
    buffer << line;
}

void HtmlPageFoot(QStringList& buffer)
{
    // Appends an empty line and then the closing tags; nothing earlier in the buffer is touched.
    buffer << QString() << QStringLiteral("</body>") << QStringLiteral("</html>");
}

QString htmlText(const QString& text)
{
    QString out;
    // Reserves a little more than the input for the longer entities; the string still grows
    // further if more are needed.
    out.reserve(text.size() + 16);
    // Each character becomes at most one entity, e.g. a<b & 'c' becomes a&lt;b &amp; &#39;c&#39;.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        case 0:
            break;
        default:
            // All other characters, non-ASCII ones included, are copied unchanged.
            out += c;
        }
    }
    return out;
}

} // namespace tlp
