#pragma once
// Writes a template back in the designer's form: numeric references for
// quotes, angle brackets, ampersands and line breaks, UTF-8 otherwise.
// Nodes read from a file keep their layout; values that were not valid
// UTF-8 and are unchanged are written with their original bytes.

#include "report/Engine.h"

#include <QByteArray>

namespace tlp::report {

class TemplateWriter
{
public:
    static QByteArray write(const Template& tmpl);
    static QByteArray escape(const QString& value);
};

} // namespace tlp::report
