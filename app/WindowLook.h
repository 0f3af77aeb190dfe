#pragma once
// The installation's look as the styling takes it: fonts and colours of the
// run context and the main window's own font.

#include "ui/WindowStyle.h"

class QWidget;

namespace tlp {

struct RunContext;

StyleSettings styleSettingsFor(const RunContext& ctx, const QWidget* mainWindow);

// Gives the main window's action buttons their symbol in the icon sets
// (print, preview, search, designer, refresh), by their component names.
void tagButtonImages(QWidget* mainWindow);

} // namespace tlp
