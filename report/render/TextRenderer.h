#pragma once
// Text of memos (and the human-readable line of bar codes) in millimetre geometry.

#include "report/render/RenderCache.h"
#include "report/render/Style.h"

#include <QTextLayout>

class QPainter;

namespace tlp::report::render {

struct TextBlock
{
    QString text;                              // lines separated by '\n'
    QList<QTextLayout::FormatRange> formats;   // ranges into text
    FontSpec font;
    Qt::Alignment hAlign = Qt::AlignLeft;      // AlignLeft/Right/HCenter/Justify
    Qt::Alignment vAlign = Qt::AlignTop;       // AlignTop/VCenter/Bottom
    bool wordWrap = true;
    double gapXMm = 0;
    double gapYMm = 0;
    double lineExtraMm = 0;                    // added between lines
    int rotation = 0;                          // degrees, counter-clockwise
    bool clip = true;
};

// Plain text and format ranges of a text with <b> <i> <u> <s> <font color=...>
// tags and the usual character entities.
void parseHtmlTags(const QString& html, QString* plain, QList<QTextLayout::FormatRange>* formats);

void drawTextBlock(QPainter& painter, const QRectF& boxMm, const TextBlock& block, RenderCache& cache);

// Memos and system memos: fill, text, frame.
void drawMemo(QPainter& painter, const PreparedItem& item, RenderCache& cache);

// Background fill and frame edges shared by every boxed object.
void drawFill(QPainter& painter, const QRectF& rectMm, const QColor& color);
// On a known dot grid the frame lines are whole dots wide.
void drawFrame(QPainter& painter, const QRectF& rectMm, const FrameSpec& frame, const DeviceGrid& grid = {});

} // namespace tlp::report::render
