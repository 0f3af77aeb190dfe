#pragma once
// Values of properties a template leaves unwritten: files store only what
// differs from the default, so readers of a node ask here for the rest.

#include "report/FrNode.h"

#include <QString>

namespace tlp::report {

// The default of a property for an element kind ("" when there is none).
QString defaultOf(QStringView tag, QStringView prop);

// The node's value, else the default for its kind.
QString attrOrDefault(const FrNode& node, QStringView prop);
double numberOrDefault(const FrNode& node, QStringView prop);
bool booleanOrDefault(const FrNode& node, QStringView prop);

// Pixels at 96 dpi (object geometry) to millimetres.
constexpr double kPixelsPerMm = 96.0 / 25.4;
inline double pxToMm(double px) { return px / kPixelsPerMm; }
// Larger font heights from a template (pixels) are cut to this: characters
// about 1.3 m high.
constexpr double kMaxFontPixels = 5000;

bool isBandTag(QStringView tag);
bool isDataBandTag(QStringView tag);

} // namespace tlp::report
