/*
 * Finds asset packs as bundle files in a folder "packs" beside the content folder, and hands out
 * one store per host. Sizes and retrievals both rest on whether the pack's file exists, so their
 * answers are complete when they are returned and nothing is ever pending.
 */
#include "shell/delivery/AssetPackStore.h"

#include "host/assets/format/ContentFiles.h"
#include "host/core/HostLocal.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"

namespace Corvantine::AssetDelivery {
namespace {

constinit HostLocal<std::unique_ptr<AssetPackStore>> store;

} // namespace

AssetPackStore& AssetPackStore::Get() {
    // Created on first use, so a store given to Set beforehand is taken instead. After Set with
    // null, the next call makes a folder store again.
    if (!*store) *store = std::make_unique<FolderAssetPackStore>();
    return **store;
}

// Destroys the store that was set before, so a reference from Get must not be kept across this
// call.
void AssetPackStore::Set(std::unique_ptr<AssetPackStore> replacement) {
    *store = std::move(replacement);
}

FolderAssetPackStore::FolderAssetPackStore()
    : folder_(Platform::Get().files->contentFolder().parent_path() / "packs") {}

std::filesystem::path FolderAssetPackStore::FileOf(const std::string& pack) const {
    // A pack's name comes from a catalog that may have been downloaded: it never leaves the folder.
    if (!ContentFiles::IsPlainName(pack)) return {};
    return folder_ / ContentFiles::Bundle(pack);
}

bool FolderAssetPackStore::IsDownloaded(const std::string& pack) const {
    const std::filesystem::path file = FileOf(pack);
    return !file.empty() && Platform::Get().files->Exists(file);
}

Task<std::int64_t> FolderAssetPackStore::GetDownloadSize(std::string pack) {
    if (IsDownloaded(pack)) return Task<std::int64_t>::FromResult(0);
    // Nothing comes to the folder later: a pack that is missing cannot be had.
    return Task<std::int64_t>::FromFailure(
        std::make_exception_ptr(AssetPackException("No asset pack " + pack, PackUnavailable)));
}

std::shared_ptr<AssetPackRequest> FolderAssetPackStore::Retrieve(const std::string& pack) {
    // The request is done before the caller sees it. A pack that exists gets progress 1 and an
    // offset left at 0, which means the whole file; for any other the error is -2 and the path
    // stays empty.
    auto request = std::make_shared<AssetPackRequest>();
    if (IsDownloaded(pack)) {
        request->status = AssetPackStatus::Available;
        request->downloadProgress = 1;
        request->location.path = FileOf(pack);
    } else {
        request->status = AssetPackStatus::Failed;
        request->error = PackUnavailable;
    }
    return request;
}

} // namespace Corvantine::AssetDelivery
