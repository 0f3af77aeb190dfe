#pragma once
// Draws a prepared chart (bar, horizontal bar, line, area, point and pie
// series) from the series points the item carries: title, legend, value
// axis with its scale, category labels. Painter unit: millimetres.

#include "report/Prepared.h"

#include <QColor>

class QPainter;

namespace tlp::report::render {

void drawChart(QPainter& painter, const PreparedItem& item);

// The colour the chart gives series (or points) number i without a colour of its own.
QColor chartPaletteColor(int i);

} // namespace tlp::report::render
