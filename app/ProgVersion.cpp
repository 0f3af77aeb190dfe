#include "app/ProgVersion.h"

#ifndef TLP_VERSION_MAJOR
#define TLP_VERSION_MAJOR 0
#define TLP_VERSION_MINOR 0
#define TLP_VERSION_PATCH 0
#endif
#ifndef TLP_BUILD_NUMBER
#define TLP_BUILD_NUMBER 0
#endif

namespace tlp {

QString FormatProgVersion(int major, int minor, int release, int build)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(major)
        .arg(minor)
        .arg(release)
        .arg(QString::asprintf("%4.4d", build));
}

QString GetProgVersion()
{
    return FormatProgVersion(TLP_VERSION_MAJOR, TLP_VERSION_MINOR, TLP_VERSION_PATCH, TLP_BUILD_NUMBER);
}

} // namespace tlp
