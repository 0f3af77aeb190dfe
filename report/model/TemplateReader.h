#pragma once
// Reads template files as the designer and other programs wrote them:
// a tolerant XML tokenizer of our own (numeric references, decimal comma,
// texts that are not UTF-8, text after the root element) with firm limits
// against hostile files (size, nesting, attribute length, entity
// definitions).

#include "report/Engine.h"

#include <QByteArray>
#include <QString>

namespace tlp::report {

class TemplateReader
{
public:
    static constexpr qsizetype kMaxFileSize = 64 * 1024 * 1024;
    static constexpr qsizetype kMaxAttributeSize = 32 * 1024 * 1024;
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxInheritance = 8;

    // Parses bytes into tmpl (root, prolog, trailer, data sets, variables).
    // Inheritance is not resolved here. On failure returns false and sets
    // *error to a message naming the file and line:column.
    static bool parse(const QByteArray& bytes, const QString& nameForMessages, Template& tmpl, QString* error);

    // Resolves <inherited ParentReport="..."> against the folder of the
    // child; the parent is looked for by its file name only.
    static bool resolveInheritance(Template& tmpl, const QString& folder, int level, QString* error);

    // Decodes the text of an attribute value (entities already cut out in
    // runs): UTF-8 when valid, else the ANSI code page.
    static QString decodeText(const QByteArray& bytes, bool* wasUtf8);
};

} // namespace tlp::report
