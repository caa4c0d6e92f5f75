/*
 * Updates a game's content from a local server and checks what is fetched, what is kept on disk
 * and which version a later run uses. The fixture ships one version, publishes a changed one under
 * /2/ and restarts the host. A test then points the catalog at /2/, checks, updates and downloads,
 * running frames until the handles are done. The server's list of requests and the files in the
 * cache folder show what really happened. The chosen version folder outlives a restart within a
 * test, so later runs start from it.
 */
#include "host/assets/AssetException.h"
#include "host/assets/bundles/BundleCache.h"
#include "host/assets/format/Checksums.h"
#include "pack/Disk.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

namespace {

/// The game ships with version 1, in which tea weighs 1. The server has version 2, in which it weighs 2.
class ContentUpdateTest : public PackedContentTest {
protected:
    ContentUpdateTest() : PackedContentTest(RegisterParcelTypes) {
        // Notes goes to main and Tea to data, and Tea needs Notes. Publishing changes Tea alone,
        // so data.bundle differs while main.bundle stays the same. Nothing is served under /1/,
        // the folder that the first run uses.
        Ship({{"bundles.yaml", "{bundles: {data: [Data], main: [.]}, download: {retryCount: 1}}"},
              {"Notes.txt", "The same in both"},
              {"Data/Tea.yaml", "{is: Parcel, weight: 1, with: [Notes]}"}});
        published = Publish({{"Data/Tea.yaml", "{is: Parcel, weight: 2, with: [Notes]}"}});
        for (const auto& [name, bytes] : published) server.Serve("/2/" + name, {.body = bytes});
        Restart();
    }

    /// A new run, with the server's folder of `version`: the game's own version, unless an update moved it
    /// on.
    void Restart(std::string_view version = {}) {
        // Without an argument the folder stays as it was, which after Redirect is /2/.
        if (!version.empty()) this->version = version;
        RestartHost();
        // A restarted host has no server, so it is set again. This comes before Initialize because
        // a stored catalog is used only with the server folder it came from.
        assets().catalogs().SetServer(server.UrlOf("/"), this->version);
        EXPECT_EQ(assets().Initialize().status(), AssetStatus::Succeeded);
    }

    /// Points the check and the update at version 2, which later runs then start with.
    void Redirect() {
        assets().catalogs().locators()[0].remoteHashLocation = server.UrlOf("/2/catalog.hash");
        version = "/2/";
    }

    template <class Handle>
    Handle Finish(Handle handle) {
        // The comma runs a frame first and then asks, since handles move on in frames. The handle
        // is returned even when the wait fails.
        EXPECT_TRUE(Eventually([&] { return RunFrames(), handle.isDone(); }));
        return handle;
    }

    AssetStatus UpdateCatalog() {
        Redirect();
        // Read from the inside out: the check finishes first, and its result is what the update is
        // given.
        return Finish(assets().UpdateCatalogs(Finish(assets().CheckForCatalogUpdates()).result())).status();
    }

    // Waits in place instead of running frames, and the load fetches the bundle from the server if
    // it is not at hand.
    int TeaWeight() { return assets().Load<Parcel>("Data/Tea").WaitForCompletion()->weight; }

    std::ptrdiff_t DownloadCount() const {
        // Counts attempts, so failed downloads and retries are in the number too.
        return std::ranges::count_if(server.requests(),
                                     [](const auto& request) { return request.path.ends_with(".bundle"); });
    }

    std::vector<fs::path> CachedFiles() const {
        std::vector<fs::path> found;
        std::error_code noFolder;
        // With the error code, a missing folder gives an empty walk instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(platform.files->cacheFolder(), noFolder)) {
            if (entry.is_regular_file()) found.push_back(entry);
        }
        return found;
    }

    LoopbackServer server;
    std::map<std::string, Bytes> published;
    std::string version = "/1/";
};

TEST_F(ContentUpdateTest, OnlyWhatChangedIsDownloadedAndLaterRunsNeedNoServer) {
    const Ref<Parcel> oldTea = assets().Load<Parcel>("Data/Tea").result();
    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    EXPECT_THAT(Finish(assets().CheckForCatalogUpdates()).result(), IsEmpty());
    // main.bundle is not in the sum, because the copy that shipped with the game still fits.
    EXPECT_EQ(assets().GetDownloadSize("default").result(), std::ssize(published["data.bundle"]));

    EXPECT_EQ(Finish(assets().DownloadDependencies("default")).status(), AssetStatus::Succeeded);
    EXPECT_EQ(DownloadCount(), 1);
    EXPECT_EQ(assets().GetDownloadSize("default").result(), 0);
    EXPECT_EQ(TeaWeight(), 2);
    EXPECT_EQ(oldTea->weight, 1) << "What is still held stays as it was";

    const std::size_t requestCount = server.requests().size();
    Restart();
    EXPECT_EQ(TeaWeight(), 2);
    // Catalog and bundle both come from disk in the new run, so the list of requests does not
    // grow.
    EXPECT_THAT(server.requests(), SizeIs(requestCount));

    assets().catalogs().ClearDownloaded();
    // Dropping the stored catalog brings the shipped one back at once, and the restart shows that
    // this lasts.
    EXPECT_EQ(TeaWeight(), 1);
    Restart();
    EXPECT_EQ(TeaWeight(), 1);
}

TEST_F(ContentUpdateTest, AServerWithoutAnAnswerMattersOnlyAfterARedirection) {
    EXPECT_EQ(Finish(assets().CheckForCatalogUpdates()).status(), AssetStatus::Succeeded);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("/1/catalog.hash")));

    // This answer arrives but is no hash, and it must not pass for news of another catalog.
    server.Serve("/2/catalog.hash", {.body = "<html>Sign in to this network</html>"});
    Redirect();
    EXPECT_EQ(Finish(assets().CheckForCatalogUpdates()).status(), AssetStatus::Failed);
}

TEST_F(ContentUpdateTest, ADownloadedCatalogGivesWayWhenItNoLongerApplies) {
    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    const std::size_t requestCount = server.requests().size();
    // Restarts the host alone, without the call to SetServer that Restart makes.
    RestartHost();
    EXPECT_EQ(assets().CheckForCatalogUpdates().status(), AssetStatus::Succeeded);
    EXPECT_EQ(TeaWeight(), 1) << "No server is set";
    EXPECT_THAT(server.requests(), SizeIs(requestCount));

    Ship({{"Data/Tea.yaml", "{is: Parcel, weight: 3}"}});
    Restart();
    EXPECT_EQ(TeaWeight(), 3) << "The game itself was updated";

    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    // The catalog from /2/ is passed over here, not deleted: with /2/ it applies again below.
    Restart("/1/");
    EXPECT_EQ(TeaWeight(), 3) << "It is another version's, whose bundles may never have come";
    Restart("/2/");
    EXPECT_EQ(TeaWeight(), 2);

    const fs::path stored = fs::directory_iterator(platform.files->dataFolder() / "catalogs")->path();
    // One added byte is enough for the stored catalog to be refused in favour of the shipped one.
    WriteIfChanged(stored, ReadFile(stored) + "x");
    Restart();
    EXPECT_EQ(TeaWeight(), 3) << "It was damaged";
}

TEST_F(ContentUpdateTest, ABadCatalogChangesNothing) {
    const auto withBundle = [&](std::string name, std::string hash) {
        Catalog catalog = Catalog::Decode(published["catalog.bin"]);
        // Replaces the options as a whole, so whatever is not named here falls back to its
        // default.
        catalog.bundles[0].location.options = {.name = name, .hash = hash};
        return catalog.Encode();
    };
    server.Serve("/2/catalog.bin", {.body = withBundle("data", "other")});
    EXPECT_EQ(UpdateCatalog(), AssetStatus::Failed) << "It is not the one that the hash names";

    // These are a name that climbs out of its folder, a hash with slashes, an empty name and bytes
    // that do not decode. Each is served with its matching hash, so the refusal has to come from
    // what the catalog holds.
    for (const Bytes& catalog :
         {withBundle("../../save", "a"), withBundle("data", "/etc/x"), withBundle("", "a"), Bytes("?")}) {
        server.Serve("/2/catalog.bin", {.body = catalog});
        server.Serve("/2/catalog.hash", {.body = HashOf(catalog)});
        EXPECT_EQ(UpdateCatalog(), AssetStatus::Failed);
    }
    EXPECT_EQ(TeaWeight(), 1);
    Restart();
    EXPECT_EQ(TeaWeight(), 1);
}

TEST_F(ContentUpdateTest, ABadDownloadIsRetriedAndLeavesNothingInTheCache) {
    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    const Bytes& bundle = published["data.bundle"];
    using Reply = LoopbackServer::Reply;
    // An error status, a whole but wrong bundle, and a body cut short.
    for (const Reply& reply : {Reply{.status = 500}, Reply{.body = published["main.bundle"]},
                               Reply{.body = bundle, .fault = Reply::Fault::BreaksOffHalfway}}) {
        server.Serve("/2/data.bundle", reply);
        const std::ptrdiff_t before = DownloadCount();
        EXPECT_EQ(Finish(assets().DownloadDependencies("default")).status(), AssetStatus::Failed);
        // The retryCount is 1, so a failed download makes two requests.
        EXPECT_EQ(DownloadCount() - before, 2);
        EXPECT_THAT(CachedFiles(), IsEmpty());
    }
    server.Serve("/2/data.bundle", {.body = bundle});
    EXPECT_EQ(TeaWeight(), 2);
}

TEST_F(ContentUpdateTest, ACachedBundleThatIsDamagedOrClearedIsDownloadedAgain) {
    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    EXPECT_EQ(TeaWeight(), 2);
    WriteIfChanged(CachedFiles().at(0), "rot");
    Restart();
    EXPECT_EQ(TeaWeight(), 2);
    // One download came before the damage and one after it.
    EXPECT_EQ(DownloadCount(), 2);

    EXPECT_TRUE(BundleCache::Get().Clear());
    EXPECT_FALSE(BundleCache::Get().isReady());
    // Clearing is finished in a frame, and until then the cache reports that it is not ready.
    RunFrames();
    EXPECT_TRUE(BundleCache::Get().isReady());
    EXPECT_THAT(CachedFiles(), IsEmpty());
    EXPECT_GT(assets().GetDownloadSize("Data/Tea").result(), 0);
}

TEST_F(ContentUpdateTest, TheCacheTakesOnlyPlainNamesAndBundlesWithAHash) {
    // No hash is given, so the bundle opens without being stored and its name is not needed for a
    // file. With a hash it would be stored, and then the name is refused.
    BundleLocation location{server.UrlOf("/2/data.bundle"),
                            {.name = "..", .checksum = ChecksumOf(published["data.bundle"])}};
    EXPECT_TRUE(Finish(BundleCache::Get().Download(location)).TakeResult()->Contains("Data/Tea"));
    location.options.hash = "a";
    EXPECT_THROW(Finish(BundleCache::Get().Download(location)).TakeResult(), AssetException);
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(ContentUpdateTest, ASilentServerHoldsUpNeitherFramesNorTheQuit) {
    ASSERT_EQ(UpdateCatalog(), AssetStatus::Succeeded);
    server.Serve("/2/data.bundle", {.fault = LoopbackServer::Reply::Fault::StaysSilent});
    const auto download = assets().DownloadDependencies("default");
    // Waits until the request has reached the server, so that the restart meets a transfer under
    // way. If closing waited for the answer, the test would hang in Restart.
    ASSERT_TRUE(Eventually([&] { return RunFrames(), DownloadCount() == 1; }));
    EXPECT_FALSE(download.isDone());
    Restart();
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

} // namespace
