#pragma once
// Lines, shapes and gradients.

#include "report/Prepared.h"

class QPainter;

namespace tlp::report::render {

void drawLine(QPainter& painter, const PreparedItem& item);
void drawShape(QPainter& painter, const PreparedItem& item);
void drawGradient(QPainter& painter, const PreparedItem& item);

} // namespace tlp::report::render
