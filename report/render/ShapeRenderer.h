#pragma once
// Lines, shapes and gradients.

#include "report/Prepared.h"
#include "report/render/DeviceGrid.h"

class QPainter;

namespace tlp::report::render {

// On a known dot grid lines are whole dots wide (and black on a
// monochrome device).
void drawLine(QPainter& painter, const PreparedItem& item, const DeviceGrid& grid = {});
void drawShape(QPainter& painter, const PreparedItem& item, const DeviceGrid& grid = {});
void drawGradient(QPainter& painter, const PreparedItem& item);

} // namespace tlp::report::render
