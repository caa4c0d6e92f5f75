#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "host/core/Exceptions.h"
#include "host/core/Task.h"

namespace Corvantine::AssetDelivery {

enum class AssetPackStatus { Unknown, Pending, Downloading, Available, Failed, NotInstalled };

/// Where a retrieved pack's bundle lies: a file, from `offset` to its end.
struct AssetPackLocation {
    std::filesystem::path path;
    std::uint64_t offset = 0;
};

/// A pack's retrieval. It is done once `status` is `Available` or `Failed`.
struct AssetPackRequest {
    AssetPackStatus status = AssetPackStatus::Pending;

    /// 0 while there is none.
    int error = 0;
    float downloadProgress = 0;
    AssetPackLocation location;

    bool isDone() const { return status == AssetPackStatus::Available || status == AssetPackStatus::Failed; }
};

/// A failure of the store, with its error code.
struct AssetPackException : Exception {
    AssetPackException(const std::string& message, int error) : Exception(message), error(error) {}

    int error;
};

/// The store's service that delivers packs of bundles to the device.
class AssetPackStore {
public:
    /// The desktop's folder store, unless another was set for this host.
    static AssetPackStore& Get();
    static void Set(std::unique_ptr<AssetPackStore> store);

    virtual ~AssetPackStore() = default;

    virtual bool IsDownloaded(const std::string& pack) const = 0;

    /// In bytes. Fails with an `AssetPackException`.
    virtual Task<std::int64_t> GetDownloadSize(std::string pack) = 0;

    /// Ends within the call for a pack that is on the device.
    virtual std::shared_ptr<AssetPackRequest> Retrieve(const std::string& pack) = 0;
};

/// The desktop's packs: bundles in the folder "packs" beside the game's content, all of them on the device.
class FolderAssetPackStore final : public AssetPackStore {
public:
    /// Error code of a pack that is not in the folder.
    static constexpr int PackUnavailable = -2;

    FolderAssetPackStore();
    explicit FolderAssetPackStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool IsDownloaded(const std::string& pack) const override;
    Task<std::int64_t> GetDownloadSize(std::string pack) override;
    std::shared_ptr<AssetPackRequest> Retrieve(const std::string& pack) override;

private:
    /// Empty for a name that is not a plain file name.
    std::filesystem::path FileOf(const std::string& pack) const;

    std::filesystem::path folder_;
};

} // namespace Corvantine::AssetDelivery
