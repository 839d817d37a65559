/*
 * Always answers an empty version, leaving every version switch off.
 */
#include "platform/osversion.h"

namespace Platform {

QString osProductVersion()
{
    return {};
}

} // namespace Platform
