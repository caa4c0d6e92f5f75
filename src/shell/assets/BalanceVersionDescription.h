#pragma once

#include <string>
#include <vector>

#include "host/core/Asset.h"

namespace Corvantine::AssetManagement {

/// The balance version that this build's catalogs belong to: the built-in asset "BalanceVersion".
class BalanceVersionDescription final : public Asset {
public:
    static void Describe(TypeBuilder<BalanceVersionDescription>& type);

    /// -1 when it is not set.
    int balanceVersion = -1;

    /// Kept for the publishing tools; the game reads the packs from "AssetPacks".
    std::vector<std::string> assetPacks;
};

} // namespace Corvantine::AssetManagement
