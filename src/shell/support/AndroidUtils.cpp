/*
 * Answers with constants: no text for the three identifiers, 0 for the SDK level, and no action
 * for the settings page.
 */
#include "shell/support/AndroidUtils.h"

namespace AndroidUtils {

std::optional<std::string> GetCurrentActivity() {
    return std::nullopt;
}

std::optional<std::string> GetAndroidId() {
    return std::nullopt;
}

std::optional<std::string> GetAdvertisingId() {
    return std::nullopt;
}

int GetSDKLevel() {
    return 0;
}

void OpenAppSettings() {}

} // namespace AndroidUtils
