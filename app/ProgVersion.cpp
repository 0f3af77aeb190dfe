/*
 * Returns the version text supplied by programVersion().
 */
#include "app/ProgVersion.h"

namespace tlp {

QString GetProgVersion()
{
    return programVersion();
}

} // namespace tlp
