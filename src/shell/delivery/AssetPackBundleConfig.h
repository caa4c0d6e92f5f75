#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Asset.h"

namespace Corvantine::AssetDelivery {

/// Which bundles come in asset packs: the built-in asset "AssetPacks".
class AssetPackBundleConfig final : public Asset {
public:
    static constexpr std::string_view FILENAME = "AssetPacks";
    static constexpr std::string_view PATH = "Assets/Resources/AssetPacks.asset";

    static void Describe(TypeBuilder<AssetPackBundleConfig>& type);

    /// Bundle names.
    std::vector<std::string> packs;
};

} // namespace Corvantine::AssetDelivery
