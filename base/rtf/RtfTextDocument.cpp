/*
 * Fills a QTextDocument from the parsed RTF document. fillTextDocument replaces the target's
 * content paragraph by paragraph: blockFormat turns each paragraph format into a block format, and
 * charFormat turns each run's format into a character format, looking up fonts and colors in the
 * document's own tables.
 */
#include "base/rtf/RtfDocument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tlp::rtf {

namespace {

// Indents are given in twips; the document works in pixels at 96 dpi.
qreal twipsToPixels(int twips)
{
    // 1440 twips per inch over 96 pixels per inch gives 15 twips per pixel, so 720 twips become 48
    // px.
    return twips / 15.0;
}

QTextBlockFormat blockFormat(const ParagraphFormat& p)
{
    QTextBlockFormat f;
    switch (p.align) {
    case ParagraphFormat::Align::Left:
        f.setAlignment(Qt::AlignLeft);
        break;
    case ParagraphFormat::Align::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case ParagraphFormat::Align::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case ParagraphFormat::Align::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    // A zero value leaves Qt's default in place; a negative first-line indent is non-zero and
    // passes through as a negative indent.
    if (p.leftIndent)
        f.setLeftMargin(twipsToPixels(p.leftIndent));
    if (p.rightIndent)
        f.setRightMargin(twipsToPixels(p.rightIndent));
    if (p.firstIndent)
        f.setTextIndent(twipsToPixels(p.firstIndent));
    if (p.spaceBefore)
        f.setTopMargin(twipsToPixels(p.spaceBefore));
    if (p.spaceAfter)
        f.setBottomMargin(twipsToPixels(p.spaceAfter));
    return f;
}

QColor tableColor(const Document& doc, int index)
{
    // Index 0 and any index past the table give an invalid color, which charFormat reads as no
    // color and so leaves that color unset.
    if (index <= 0 || index >= doc.colors.size())
        return {};
    return doc.colors.at(index);
}

QTextCharFormat charFormat(const Document& doc, const CharFormat& c)
{
    QTextCharFormat f;
    // A negative font number means none was given, so the document's default font is used; an
    // unknown number or an empty name leaves the family unset.
    const int number = c.font >= 0 ? c.font : doc.defaultFont;
    const auto font = doc.fonts.constFind(number);
    if (font != doc.fonts.constEnd() && !font->name.isEmpty())
        f.setFontFamilies({font->name});
    // Sizes are held in half-points, so 18 gives 9 pt.
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (const QColor fg = tableColor(doc, c.foreground); fg.isValid())
        f.setForeground(fg);
    if (const QColor bg = tableColor(doc, c.background); bg.isValid())
        f.setBackground(bg);
    if (c.vertical > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vertical < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return f;
}

} // namespace

void Document::fillTextDocument(QTextDocument* target) const
{
    target->clear();
    QTextCursor cursor(target);
    // One edit: outside an edit block every insertion lays out its whole
    // paragraph again to place the cursor, which makes a paragraph of many
    // format runs take time in the square of its length.
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& p : paragraphs) {
        // The paragraph mark takes the first run's format, or a default one when the paragraph has
        // no runs.
        const QTextCharFormat markFormat =
            charFormat(*this, p.runs.isEmpty() ? CharFormat() : p.runs.first().format);
        // A cleared document still holds one empty block, so the first paragraph formats that
        // block instead of inserting one, which would leave an empty line at the top.
        if (first) {
            cursor.setBlockFormat(blockFormat(p.format));
            cursor.setBlockCharFormat(markFormat);
            first = false;
        } else {
            cursor.insertBlock(blockFormat(p.format), markFormat);
        }
        for (const Run& r : p.runs)
            cursor.insertText(r.text, charFormat(*this, r.format));
    }
    cursor.endEditBlock();
}

} // namespace tlp::rtf
