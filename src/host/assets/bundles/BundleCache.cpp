/*
 * Gets a bundle from the disk if it can and over HTTP if not, and stores what it downloads. A file
 * lies in a folder with the bundle's name, under the bundle's hash, so a changed hash misses the
 * old file and storing the new one removes it. `Download` goes from the cached file to `Fetch` and
 * then to `Accept`. `Clear` moves the whole cache aside, and `DeleteFolder` does the slow part in
 * the background.
 */
#include "host/assets/bundles/BundleCache.h"

#include "host/assets/AssetException.h"
#include "host/assets/format/Checksums.h"
#include "host/assets/format/ContentFiles.h"
#include "host/core/Log.h"
#include "host/platform/Files.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"

namespace {

Files& files() {
    return *Platform::Get().files;
}

Files::Path CacheFolder() {
    return files().cacheFolder() / "bundles";
}

// Both strings become parts of a path and must be plain names. Callers deal with an empty hash
// beforehand, since it means that the bundle is not cached.
Files::Path CachedFile(const BundleOptions& options) {
    if (!ContentFiles::IsPlainName(options.name) || !ContentFiles::IsPlainName(options.hash)) {
        throw AssetException(fmt::format("\"{}\" ({}) is no name for a bundle.", options.name, options.hash));
    }
    return CacheFolder() / options.name / ContentFiles::Bundle(options.hash);
}

Task<HttpResponse> Fetch(const BundleLocation& location, std::function<void(float)> onProgress) {
    HttpRequest request{.url = location.address,
                        .timeoutSeconds = static_cast<float>(location.options.timeoutSeconds),
                        .onProgress = std::move(onProgress)};
    // Set only when above 0, so that 0 keeps the default of `HttpRequest`. The timeout is passed
    // on even when it is 0.
    if (location.options.redirectLimit > 0) request.redirectLimit = location.options.redirectLimit;
    return Platform::Get().http->Send(std::move(request));
}

Task<AssetBundle::Pointer> Accept(const BundleOptions& options, Bytes bytes) {
    // An empty path tells the job to keep the bundle in memory. An unfit name throws here, before
    // the job begins.
    const Files::Path file = options.hash.empty() ? Files::Path() : CachedFile(options);
    return RunInBackground(
        [&disk = files(), file, checksum = options.checksum, bytes = std::move(bytes)]() mutable {
            // Comes before anything on the disk is touched, so a damaged download does not cost
            // the older version.
            if (ChecksumOf(bytes) != checksum)
                throw AssetException("The download does not match its checksum.");
            if (file.empty()) return AssetBundle::FromBytes(std::move(bytes), std::nullopt);
            disk.Remove(file.parent_path()); // Older versions.
            disk.Write(file, bytes);
            // The bytes have just been checked, so the file is not read through again.
            return AssetBundle::FromFile(file, std::nullopt);
        });
}

} // namespace

bool BundleCache::Clear() {
    // Moving the folder aside is quick however much it holds.
    const Files::Path aside = files().cacheFolder() / "cleared-bundles";
    try {
        if (!files().Exists(CacheFolder())) return true;
        // Takes away what an earlier clear may have left, so that the new name is free.
        files().Remove(aside);
        files().Rename(CacheFolder(), aside);
        // Not awaited: true means that the cache has been moved aside, not that its files are
        // gone.
        DeleteFolder(aside);
        return true;
    } catch (const IOException& failure) {
        Log::Warning("[BundleCache.Clear] The bundle cache cannot be cleared: {}", failure.what());
        return false;
    }
}

bool BundleCache::Contains(const BundleOptions& options) const {
    return !options.hash.empty() && files().Exists(CachedFile(options));
}

// `location` is taken by value and so lives as long as the coroutine, which uses it again after
// each wait.
Task<AssetBundle::Pointer> BundleCache::Download(BundleLocation location,
                                                 std::function<void(float)> onProgress) {
    if (Contains(location.options)) {
        const auto opening =
            AssetBundle::FromFileAsync(CachedFile(location.options), location.options.checksum);
        try {
            const AssetBundle::Pointer cached = co_await opening;
            co_return cached;
        } catch (const AssetException& damage) {
            Log::Warning("[BundleCache.Download] {} It is downloaded again.", damage.what());
        }
    }
    const Task<HttpResponse> request = Fetch(location, std::move(onProgress));
    HttpResponse response = co_await request;
    if (!response.succeeded()) throw AssetException(response.error);

    const auto accepting = Accept(location.options, std::move(response.body));
    const AssetBundle::Pointer bundle = co_await accepting;
    co_return bundle;
}

Task<> BundleCache::DeleteFolder(Files::Path folder) {
    // A count and not a flag, because clears can overlap: with two under way, the first to end
    // leaves 1 and the cache is still not ready.
    ++clearsUnderWay_;
    const Task<> deleting = RunInBackground([&disk = files(), folder] { disk.Remove(folder); });
    try {
        co_await deleting;
    } catch (const IOException& failure) {
        Log::Warning("[BundleCache.DeleteFolder] Cleared bundles stay on the disk: {}", failure.what());
    }
    --clearsUnderWay_;
}
