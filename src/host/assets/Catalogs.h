#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/assets/format/Catalog.h"
#include "host/core/Task.h"

/// A loaded catalog, and where to look for a newer one.
struct CatalogLocator {
    std::string id;
    std::string localHash;

    /// The address of the server's hash for this catalog, beside which the catalog and its bundles lie.
    /// Empty when there is no server. Changing it redirects the next check and update.
    std::string remoteHashLocation;
};

/// Decides which catalog is in force: the one that ships with the game, or one downloaded since. A bundle
/// that is the same in both is always taken from the shipped files.
class Catalogs final : public Tracked {
public:
    /// Says where `Initialize` is to point the locator: "https://example.org/content" and "/2.3/11/17/". With
    /// no address, as at first, no request is ever made and only the shipped catalog is used.
    void SetServer(std::string_view address, std::string_view versionFolder);

    /// Reads the catalog, unless that has been done. Throws when the shipped one is missing or damaged. A
    /// downloaded catalog is put in force only when it came from the folder that `SetServer` names.
    void Initialize();

    /// Empty before `Initialize`.
    std::span<CatalogLocator> locators() { return locators_; }

    /// The catalog in force, initialised now if need be.
    const std::shared_ptr<const Catalog>& current();

    /// The ids of the catalogs whose hash on the server differs. A server that gives no hash fails the check
    /// only after a redirection, which promises new content; otherwise the game goes on with what it has.
    Task<std::vector<std::string>> CheckForUpdates();

    /// Downloads those catalogs and puts them in force, for later runs too.
    Task<> Update(std::vector<std::string> ids);

    /// Deletes the downloaded catalog and goes back to the shipped one. Throws `IOException`.
    void ClearDownloaded();

    /// The folder of the shipped bundles.
    static const std::filesystem::path& runtimePath();

private:
    void ReadShipped();
    void ReadDownloaded();
    void Use(std::shared_ptr<const Catalog> catalog, std::string hash);
    std::shared_ptr<const Catalog> DecodeRemote(BytesView bytes, const std::string& folder) const;

    std::string hashLocation_;
    std::string shippedHash_;
    std::shared_ptr<const Catalog> shipped_;
    std::shared_ptr<const Catalog> current_;
    std::vector<CatalogLocator> locators_;
};
