#pragma once
// The program's version text for the status bar: major.minor.release.build,
// the build number with at least four digits ("3.29.23.0517").

#include "platform/ProgramInfo.h"

#include <QString>

namespace tlp {

// The version this program file was built as.
QString GetProgVersion();

} // namespace tlp
