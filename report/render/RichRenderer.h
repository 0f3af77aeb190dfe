#pragma once
// Rich-text objects.

#include "report/Prepared.h"
#include "report/render/RenderCache.h"

class QPainter;

namespace tlp::report::render {

// Plain text of an RTF document: paragraphs and line breaks as '\n',
// \'hh (Windows-1252) and \uN characters decoded, destinations skipped.
QString rtfPlainText(const QString& rtf);

void drawRich(QPainter& painter, const PreparedItem& item, RenderCache& cache);

} // namespace tlp::report::render
