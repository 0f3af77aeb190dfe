#pragma once
// The installation's look as the styling takes it: fonts and colours of the
// run context and the main window's own font.

#include "ui/WindowStyle.h"

class QWidget;

namespace tlp {

struct RunContext;

StyleSettings styleSettingsFor(const RunContext& ctx, const QWidget* mainWindow);

} // namespace tlp
