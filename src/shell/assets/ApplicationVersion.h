#pragma once

#include <optional>
#include <string>

namespace Corvantine::AssetManagement {

/// Which catalogs an update is for.
struct ApplicationVersion {
    /// "2.3" and "17" of the application's "2.3.17".
    std::string version;
    std::string patchVersion;

    int loadedBalanceVersion = -1;

    /// A newer balance version that the server announced.
    std::optional<int> pendingBalanceVersion;

    bool hasPendingBalanceVersion() const { return pendingBalanceVersion.has_value(); }
};

} // namespace Corvantine::AssetManagement
