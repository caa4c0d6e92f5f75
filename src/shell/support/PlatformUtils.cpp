/*
 * Opens the store page of the package named in GameConstants and returns that call's result.
 */
#include "shell/support/PlatformUtils.h"

#include "host/platform/Links.h"
#include "shell/settings/GameConstants.h"

namespace PlatformUtils {

bool OpenAppPage() {
    return OpenStorePage(GameConstants::APP_PACKAGE_NAME);
}

} // namespace PlatformUtils
