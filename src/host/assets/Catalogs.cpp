/*
 * Puts one catalog in force at a time, with `Use` setting the catalog and the hash of its bytes
 * together. `Initialize` begins with the shipped catalog and then tries the stored download over
 * it. `Update` fetches, verifies, decodes and stores a newer one before it switches. The shipped
 * catalog has to be read first, since its hash decides whether a stored download still applies and
 * its bundle list decides which files need no download.
 */
#include "host/assets/Catalogs.h"

#include <algorithm>

#include "host/assets/AssetException.h"
#include "host/assets/format/Binary.h"
#include "host/assets/format/Checksums.h"
#include "host/assets/format/ContentFiles.h"
#include "host/core/Log.h"
#include "host/platform/Files.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"

namespace {

constexpr std::string_view CatalogId = "content";
constexpr float TimeoutSeconds = 15;

/// A downloaded catalog as it is kept, in one file so that it is never half replaced.
struct StoredCatalog {
    /// A catalog that was downloaded over other shipped content belongs to another build of the game.
    std::string shippedHash;
    std::string remoteFolder;
    Bytes catalog;

    // The checksum stands in front and covers all three fields. Their order must stay that of
    // `Decode`.
    Bytes Encode() const {
        BinaryWriter writer;
        for (const Bytes* const part : {&shippedHash, &remoteFolder, &catalog}) writer.WriteText(*part);
        const Bytes body = writer.Take();
        BinaryWriter header;
        header.WriteNumber(ChecksumOf(body));
        return header.Take() + body;
    }

    static StoredCatalog Decode(BytesView bytes) {
        BinaryReader reader(bytes);
        const auto checksum = reader.ReadNumber<std::uint32_t>();
        if (checksum != ChecksumOf(reader.rest())) reader.Fail();
        // Braces evaluate their parts from left to right, which keeps the three reads in the order
        // they were written. The arguments of an ordinary function call would not promise that.
        return {Bytes(reader.ReadText()), Bytes(reader.ReadText()), Bytes(reader.ReadText())};
    }
};

Files& files() {
    return *Platform::Get().files;
}

Files::Path DownloadedFile() {
    return files().dataFolder() / "catalogs" / ContentFiles::Catalog;
}

Task<Bytes> Fetch(std::string url) {
    HttpRequest request;
    // Copied rather than moved, because the error message below still needs it.
    request.url = url;
    request.timeoutSeconds = TimeoutSeconds;
    const Task<HttpResponse> sending = Platform::Get().http->Send(std::move(request));
    HttpResponse response = co_await sending;
    if (!response.succeeded()) throw AssetException(fmt::format("{}: {}", url, response.error));
    co_return std::move(response.body);
}

Task<std::string> FetchHash(std::string url) {
    const Task<Bytes> fetching = Fetch(url);
    const Bytes hash = co_await fetching;
    // A reply that arrives well but is something else, such as a page of text, would otherwise
    // count as a new hash and announce an update. The length must fit exactly, so even a line
    // break at the end is refused.
    if (hash.size() != HashOf("").size() || !ContentFiles::IsPlainName(hash)) {
        throw AssetException(url + " holds no hash.");
    }
    co_return hash;
}

Task<> Store(const StoredCatalog& stored) {
    // The captures are evaluated before the job is handed over, so it owns its path and bytes and
    // never reaches for `stored`, which is only a reference.
    return RunInBackground(
        [&disk = files(), file = DownloadedFile(), bytes = stored.Encode()] { disk.Write(file, bytes); });
}

} // namespace

// Has to come before `Initialize`, which copies the result into the locator; a later call leaves
// the locator as it is.
void Catalogs::SetServer(std::string_view address, std::string_view versionFolder) {
    // `versionFolder` brings its own leading slash: "a/" and "/1/" give "a/1/" and not "a//1/".
    if (address.ends_with('/')) address.remove_suffix(1);
    hashLocation_ =
        address.empty() ? "" : fmt::format("{}{}{}", address, versionFolder, ContentFiles::CatalogHash);
}

void Catalogs::Initialize() {
    // `current_` is set only once the shipped catalog has been read, so after a failure the next
    // call starts over.
    if (current_) return;
    ReadShipped();
    // Must come before `Use`, which writes to the first locator.
    locators_ = {{.id = std::string(CatalogId), .remoteHashLocation = hashLocation_}};
    Use(shipped_, shippedHash_);
    if (hashLocation_.empty() || !files().Exists(DownloadedFile())) return;
    // A failure here costs no more than the warning, since the shipped catalog is already in force
    // and `ReadDownloaded` switches only as its last step.
    try {
        ReadDownloaded();
    } catch (const Exception& failure) {
        Log::Warning("[Catalogs.Initialize] The downloaded catalog is passed over: {}", failure.what());
    }
}

const std::shared_ptr<const Catalog>& Catalogs::current() {
    Initialize();
    return current_;
}

Task<std::vector<std::string>> Catalogs::CheckForUpdates() {
    Initialize();
    // A copy, so that a change made through `locators()` during the wait does not mix two states
    // in the comparison and the error handling below.
    const CatalogLocator locator = locators_.front();
    std::vector<std::string> ids;
    if (locator.remoteHashLocation.empty()) co_return ids;

    const Task<std::string> fetching = FetchHash(locator.remoteHashLocation);
    try {
        const std::string hash = co_await fetching;
        if (hash != locator.localHash) ids.push_back(locator.id);
    } catch (const AssetException& failure) {
        if (locator.remoteHashLocation != hashLocation_) throw;
        Log::Warning("[Catalogs.CheckForUpdates] The content server cannot be asked for updates: {}",
                     failure.what());
    }
    co_return ids;
}

Task<> Catalogs::Update(std::vector<std::string> ids) {
    Initialize();
    const std::string location = locators_.front().remoteHashLocation;
    // Ids other than that of the one catalog are ignored without an error.
    if (location.empty() || std::ranges::find(ids, CatalogId) == ids.end()) co_return;

    StoredCatalog stored;
    stored.shippedHash = shippedHash_;
    // Keeps the last slash, so that file names can be appended directly. For "a/b/h" `rfind` gives
    // 3, and the first four characters are "a/b/".
    stored.remoteFolder = location.substr(0, location.rfind('/') + 1);
    const Task<std::string> fetchingHash = FetchHash(location);
    const std::string hash = co_await fetchingHash;
    const Task<Bytes> fetching = Fetch(stored.remoteFolder + std::string(ContentFiles::Catalog));
    stored.catalog = co_await fetching;
    // Also catches a server whose catalog changed between the two requests. Nothing has been
    // stored or switched yet, so the current catalog stays in force.
    if (HashOf(stored.catalog) != hash)
        throw AssetException("The downloaded catalog does not match its hash.");

    const std::shared_ptr<const Catalog> catalog = DecodeRemote(stored.catalog, stored.remoteFolder);
    // Decoding came first, so a catalog that cannot be decoded never reaches the disk. Switching
    // comes last, so a failed write leaves both the current catalog and its hash as they were.
    const Task<> storing = Store(stored);
    co_await storing;
    Use(catalog, hash);
}

void Catalogs::ClearDownloaded() {
    // Deleting comes first: if it throws, the catalog in force does not change.
    files().Remove(DownloadedFile().parent_path());
    // Before `Initialize` there is no locator for `Use` to write to, and nothing to go back from.
    if (current_) Use(shipped_, shippedHash_);
}

const std::filesystem::path& Catalogs::runtimePath() {
    return files().contentFolder();
}

void Catalogs::ReadShipped() {
    const Bytes bytes = files().Read(runtimePath() / ContentFiles::Catalog);
    shippedHash_ = files().Read(runtimePath() / ContentFiles::CatalogHash);
    if (HashOf(bytes) != shippedHash_) throw AssetException("The game's catalog does not match its hash.");
    Catalog catalog = Catalog::Decode(bytes);
    // Full file paths replace whatever addresses the catalog held. `DecodeRemote` later hands the
    // same paths to downloaded catalogs.
    for (auto& [location, labels] : catalog.bundles) {
        location.address = runtimePath() / ContentFiles::Bundle(location.options.name);
    }
    shipped_ = std::make_shared<const Catalog>(std::move(catalog));
}

// A download that no longer applies is left on the disk and passed over without a warning; only
// one that cannot be read or decoded throws.
void Catalogs::ReadDownloaded() {
    const StoredCatalog stored = StoredCatalog::Decode(files().Read(DownloadedFile()));
    if (stored.shippedHash != shippedHash_) return;
    // One from another version's folder came with an update that may never have finished: its bundles may
    // be missing, and only the server could bring them.
    if (stored.remoteFolder != hashLocation_.substr(0, hashLocation_.rfind('/') + 1)) return;
    // The file does not hold the catalog's hash, so it is computed again; `CheckForUpdates`
    // compares it with the server's.
    Use(DecodeRemote(stored.catalog, stored.remoteFolder), HashOf(stored.catalog));
}

void Catalogs::Use(std::shared_ptr<const Catalog> catalog, std::string hash) {
    // A copied pointer keeps the former catalog alive, but a reference obtained from `current()`
    // now shows the new one.
    current_ = std::move(catalog);
    locators_.front().localHash = std::move(hash);
}

std::shared_ptr<const Catalog> Catalogs::DecodeRemote(BytesView bytes, const std::string& folder) const {
    Catalog catalog = Catalog::Decode(bytes);
    for (Catalog::Bundle& bundle : catalog.bundles) {
        const BundleOptions& options = bundle.location.options;
        // Compares hashes and not names, so an unchanged bundle is found even under another name.
        // If the shipped catalog has hash A and the new one lists A and B, A gets the path of the
        // shipped file and B an address in `folder`.
        const auto same =
            std::ranges::find(shipped_->bundles, options.hash,
                              [](const Catalog::Bundle& shipped) { return shipped.location.options.hash; });
        bundle.location.address = same != shipped_->bundles.end()
                                      ? same->location.address
                                      : folder + ContentFiles::Bundle(options.name);
    }
    return std::make_shared<const Catalog>(std::move(catalog));
}
