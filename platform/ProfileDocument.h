#pragma once
// The parsed text of one INI file, read and edited the way the Windows profile
// functions do it. Edits change only the affected line; every other byte of
// the file stays as it was.

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tlp {

class ProfileDocument
{
  public:
    ProfileDocument() = default;
    static ProfileDocument fromBytes(const QByteArray& bytes);

    // The file's bytes; false when the text cannot be encoded (see lastError()).
    bool toBytes(QByteArray* out) const;

    // The value with surrounding blanks and one pair of matching quotes
    // removed; nothing when the section or key is missing. Only the first
    // section of a name and the first key of a name in it count.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;
    QStringList sections() const;
    bool hasSection(const QString& section) const;

    // Sets the value: replaces the value part of an existing key line, adds a
    // key line at the end of the section, or appends the section. Rejects
    // names and values that would change the structure of the file.
    bool setValue(const QString& section, const QString& key, const QString& value);

    TextEncoding encoding() const { return m_encoding; }
    QString lineEnd() const { return m_lineEnd; }
    const QString& text() const { return m_text; }
    QString lastError() const { return m_error; }

    // Value as GetPrivateProfileString returns it from the raw text after '='.
    static QString unquote(const QString& raw);

  private:
    struct Line
    {
        qsizetype start = 0;      // first character of the line
        qsizetype end = 0;        // end of the content (before CR LF / LF)
        qsizetype valueStart = 0; // for key lines: first non-blank after '='
        QString name;             // section or key name, trimmed
        enum Kind { Blank, Comment, Section, Key, Other } kind = Other;
    };
    struct Section
    {
        QString name;
        int header = 0;           // index of the header line
        int last = 0;             // last line index of the section
        QHash<QString, int> keys; // folded key -> first line index
        QStringList keyOrder;
    };

    void parse();
    // What ends the file's last line (which has no '\n') before a line is added.
    QString endLastLine() const;
    const Section* findSection(const QString& name) const;

    QString m_text;
    TextEncoding m_encoding = TextEncoding::Ascii;
    const AnsiCodePage* m_ansi = &ansiCodePage(); // the code page of the file's ANSI bytes
    QString m_lineEnd = QStringLiteral("\r\n");
    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> first section
    mutable QString m_error;
};

} // namespace tlp
