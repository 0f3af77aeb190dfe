#pragma once
// Rich text (RTF) read into paragraphs of formatted runs. The plain text is
// what a rich edit control without word wrap shows: one line per paragraph
// and per manual line break, lines joined by CR LF. The formatted form fills a
// QTextDocument for the report's rich-text objects.
//
// Text that does not start with "{\rtf" is read as plain text, one paragraph
// per line.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class QTextDocument;

namespace tlp::rtf {

struct CharFormat
{
    int font = -1;       // font number of the font table; -1: the default font
    int halfPoints = 24; // font size in half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table index; 0: automatic
    int background = 0; // colour table index; 0: none
    int vertical = 0;   // 1 superscript, -1 subscript
    bool hidden = false;

    bool operator==(const CharFormat&) const = default;
};

struct ParagraphFormat
{
    enum class Align { Left, Right, Center, Justify };
    Align align = Align::Left;
    // Indents and spacing in twips (1/1440 inch).
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    bool operator==(const ParagraphFormat&) const = default;
};

struct Run
{
    QString text; // a manual line break is QChar::LineSeparator
    CharFormat format;
};

struct Paragraph
{
    ParagraphFormat format;
    QList<Run> runs;

    QString text() const;
};

struct Font
{
    QString name;
    int codePage = 0; // 0: the document's code page
};

struct Document
{
    QHash<int, Font> fonts;
    QList<QColor> colors; // index 0 and entries without values are invalid (automatic)
    int defaultFont = 0;
    int codePage = 1252;
    QList<Paragraph> paragraphs; // at least one after reading

    // Lines joined by CR LF, no line break after the last one.
    QString plainText() const;
    // Replaces the content of `target` with the formatted text.
    void fillTextDocument(QTextDocument* target) const;
};

bool isRtf(const QString& text);

// Never fails: malformed input gives whatever text could be read.
Document readRtf(const QString& text);

inline QString rtfToPlainText(const QString& text)
{
    return readRtf(text).plainText();
}

} // namespace tlp::rtf
