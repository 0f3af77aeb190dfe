#pragma once
// Rich-text objects.

#include "report/Prepared.h"
#include "report/render/RenderCache.h"

class QPainter;

namespace tlp::report::render {

// The RTF text of a rich-text item: its prepared text, else the RichEdit
// property stored in the object's PropData.
QString richSource(const PreparedItem& item);

// Plain text of a rich text, lines separated by '\n'.
QString richPlainText(const QString& rtf);

void drawRich(QPainter& painter, const PreparedItem& item, RenderCache& cache);

} // namespace tlp::report::render
