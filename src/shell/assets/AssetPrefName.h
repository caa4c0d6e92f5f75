#pragma once

#include "host/core/Enum.h"

namespace Corvantine::AssetManagement {

/// The preferences of the bundle update, stored under the member's name.
enum class PrefName { AssetManagement_ApplicationVersion, AssetManagement_AssetBundleVersion };
ENUM_NAMES(PrefName, AssetManagement_ApplicationVersion, AssetManagement_AssetBundleVersion)

} // namespace Corvantine::AssetManagement
