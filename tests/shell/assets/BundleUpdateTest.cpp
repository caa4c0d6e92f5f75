/*
 * Drives the whole bundle update against a loopback server that offers the shipped balance version
 * 11 and a newer 12. The constructor fills the server and makes the manager; a test then spoils
 * chosen replies, calls SetLatestVersion(12) and runs Update. What follows is judged by the events
 * raised, the paths requested, the files in the cache and the balance version that loads. Restart
 * makes a new host and manager on the same data, which shows what an update leaves behind for the
 * next run.
 */
#include "foundation/assets/AssetExceptions.h"
#include "host/assets/TextAsset.h"
#include "host/assets/format/Checksums.h"
#include "host/desktop/CurlHttpClient.h"
#include "host/platform/Files.h"
#include "host/platform/Preferences.h"
#include "host/scene/Component.h"
#include "pack/Disk.h"
#include "shell/RegisterTypes.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/CatalogAssetBundleService.h"
#include "shell/assets/CatalogAssetService.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/PackedContentTest.h"
#include "support/ScopedVariable.h"

using namespace Corvantine::AssetManagement;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

using Reply = LoopbackServer::Reply;

/// Runs the update as the launcher does, on a component of its own.
class Runner final : public Component {
public:
    void Run(Routine routine) { StartRoutine(std::move(routine)); }
};

/// What the manager said about one update.
struct Outcome {
    std::optional<bool> completed;
    std::optional<LoadFailedCause> failure;
};

/// The game 2.3.17 ships with balance version 11. Its content server, whose address is the build's setting,
/// offers that version and a newer one, 12, in which only the bundle "data" differs.
class BundleUpdateTest : public PackedContentTest {
protected:
    // The game version 2.3.17 is split around the balance version: 2.3, then 11 or 12, then 17.
    // Only the middle part changes between the two folders.
    static constexpr std::string_view Current = "/content/2.3/11/17/";
    static constexpr std::string_view Newer = "/content/2.3/12/17/";

    BundleUpdateTest() : PackedContentTest(RegisterShellTypes) {
        hostOptions.version = "2.3.17";
        Ship({{"bundles.yaml", "{bundles: {data: [Data], main: [.]}, download: {retryCount: 1}}"},
              {"Greeting.txt", "The same in both"},
              {"Data/Balance.yaml", "{is: BalanceVersionDescription, balanceVersion: 11}"}});
        // The server offers the very files the game was packed with, so asking about the current
        // version finds no difference.
        for (const auto& file : fs::directory_iterator(packOptions.output))
            Offer(Current, file.path().filename(), ReadFile(file));
        newer = Publish({{"Data/Balance.yaml", "{is: BalanceVersionDescription, balanceVersion: 12}"}});
        for (const auto& [name, bytes] : newer) Offer(Newer, name, bytes);
        manager = MakeManager();
    }

    // Serving a path again replaces its reply. Tests use this to break one file and to mend it
    // later.
    void Offer(std::string_view folder, const std::string& name, Bytes bytes, Reply::Fault fault = {}) {
        server->Serve(std::string(folder) + name, {.body = std::move(bytes), .fault = fault});
    }

    /// As the launcher makes it, but with the balance version given here.
    std::unique_ptr<AssetManager> MakeManager() {
        BalanceVersionDescription description;
        description.balanceVersion = 11;
        assets().SetProvider(std::make_unique<Corvantine::AssetDelivery::AssetPackBundleSyncProvider>());
        return std::make_unique<AssetManager>(std::make_unique<CatalogAssetService>(),
                                              std::make_unique<CatalogAssetBundleService>(description));
    }

    /// A new run of the game on the same data.
    void Restart() {
        // The old manager must go before its host does. The new one is made only after the
        // restart, because MakeManager also sets the bundle provider on the host's assets.
        manager.reset();
        RestartHost();
        manager = MakeManager();
    }

    void StartUpdate() { Spawn("{}")->AddComponent<Runner>()->Run(manager->LoadOrUpdateAssetBundles()); }

    // Waits for either event, since most failures raise no completion at all, while a disk failure
    // raises both. Both handlers write to the local outcome, so they are removed before it is
    // returned.
    Outcome Update() {
        Outcome outcome;
        manager->LoadCompletedEvent.Subscribe(Lifetime::Endless(),
                                              [&](bool success) { outcome.completed = success; });
        manager->LoadFailedEvent.Subscribe(Lifetime::Endless(),
                                           [&](LoadFailedCause cause) { outcome.failure = cause; });
        StartUpdate();
        EXPECT_TRUE(Eventually([&] { return RunFrames(), outcome.completed || outcome.failure; }));
        manager->LoadCompletedEvent.Unsubscribe(Lifetime::Endless());
        manager->LoadFailedEvent.Unsubscribe(Lifetime::Endless());
        return outcome;
    }

    /// An update that fails for a reason other than the disk: no completion, and an error in the log.
    void ExpectFailedUpdateAt(std::string_view operation) {
        const Outcome outcome = Update();
        EXPECT_EQ(outcome.failure, LoadFailedCause::Other);
        EXPECT_FALSE(outcome.completed.has_value());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(fmt::format(
                                          "Failed to update or download AssetBundles at {}", operation))));
        // A failed update leaves the manager at version 11 and still willing to update, so the
        // same manager can try again.
        EXPECT_FALSE(manager->isReady());
        EXPECT_EQ(manager->loadedVersion(), 11);
        EXPECT_TRUE(manager->canUpdateAssetBundles());
    }

    int LoadedBalance() {
        return manager->LoadAsset<BalanceVersionDescription>("Data/Balance")->balanceVersion;
    }

    // Covers the server's whole life, not just the last update: paths from earlier updates and
    // from before a restart stay in the list, in order.
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server->requests()) paths.push_back(request.path);
        return paths;
    }

    std::vector<fs::path> CachedFiles() const {
        std::vector<fs::path> found;
        // With an error code, a cache folder that does not exist gives an empty walk instead of an
        // exception, so "nothing cached yet" is simply an empty list.
        std::error_code noFolder;
        for (const auto& entry : fs::recursive_directory_iterator(platform.files->cacheFolder(), noFolder)) {
            if (entry.is_regular_file()) found.push_back(entry);
        }
        return found;
    }

    // Declared before contentServer, whose initializer asks it for the address. It is optional so
    // that a test can take the server away with reset while the variable goes on naming the old
    // address. Both are set up before the constructor's body makes the manager.
    std::optional<LoopbackServer> server{std::in_place};
    ScopedVariable contentServer{"GLIMMERWHARFS_CONTENT_URL", server->UrlOf("/content").c_str()};
    std::map<std::string, Bytes> newer;
    std::unique_ptr<AssetManager> manager;
};

TEST_F(BundleUpdateTest, ANewerBalanceVersionIsFetchedCachedAndLoadedAfterTheRestart) {
    ASSERT_EQ(Update().completed, true);
    EXPECT_THAT(RequestedPaths(), ElementsAre(std::string(Current) + "catalog.hash"))
        << "The first start asks whether its own version changed";
    EXPECT_EQ(LoadedBalance(), 11);

    manager->SetLatestVersion(12);
    ASSERT_TRUE(manager->canUpdateAssetBundles());
    std::vector<std::shared_ptr<IAssetDownloadRequest>> downloads;
    manager->DownloadingEvent.Subscribe(Lifetime::Endless(),
                                        [&](const auto& request) { downloads.push_back(request); });
    ASSERT_EQ(Update().completed, true);
    manager->DownloadingEvent.Unsubscribe(Lifetime::Endless());
    const std::string newerFolder(Newer);
    // The first entry is left from the first update. The newer hash is then asked for twice,
    // followed by the catalog and the one changed bundle; main.bundle must not appear.
    EXPECT_THAT(RequestedPaths(), ElementsAre(std::string(Current) + "catalog.hash",
                                              newerFolder + "catalog.hash", newerFolder + "catalog.hash",
                                              newerFolder + "catalog.bin", newerFolder + "data.bundle"))
        << "The bundle that is the same in both comes from the game's own files";
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0]->name(), DownloadOperationName::UpdateCatalogs);
    EXPECT_EQ(downloads[1]->name(), DownloadOperationName::DownloadDependencies);
    // The size counts just the bundle that has to be fetched, not main.bundle, which the game
    // already has.
    EXPECT_EQ(downloads[1]->size(), std::ssize(newer["data.bundle"]));
    EXPECT_EQ(manager->loadedVersion(), 12);
    EXPECT_FALSE(manager->canUpdateAssetBundles());
    EXPECT_EQ(platform.preferences->GetInt("AssetManagement_AssetBundleVersion"), 12);
    // This is the downloaded data bundle. The catalog is not counted here: in tests where only the
    // bundle fails, the list stays empty although the catalog was updated.
    EXPECT_EQ(CachedFiles().size(), 1u);

    // Later runs need no server at all.
    server.reset();
    Restart();
    ASSERT_EQ(Update().completed, true);
    EXPECT_EQ(LoadedBalance(), 12);
    EXPECT_EQ(manager->LoadAsset<TextAsset>("Greeting")->text(), "The same in both");
}

TEST_F(BundleUpdateTest, ABundleThatIsWrongOrCutShortIsNeverUsedNorCached) {
    ASSERT_EQ(Update().completed, true);
    manager->SetLatestVersion(12);
    const Bytes& bundle = newer["data.bundle"];
    Bytes flipped = bundle;
    // Flips a single bit in the middle. The length stays right, so only a check of the contents
    // can notice it.
    flipped[flipped.size() / 2] ^= 1;
    struct Case {
        std::string_view what;
        Reply reply;
    };
    // The replies fail in different ways: a whole bundle that is the wrong one, a damaged one, a
    // broken transfer, and the right bytes under status 503, which must be refused for the status
    // alone.
    for (const Case& c :
         {Case{"another bundle", {.body = newer["main.bundle"]}}, Case{"one changed byte", {.body = flipped}},
          Case{"half of it", {.body = bundle, .fault = Reply::Fault::BreaksOffHalfway}},
          Case{"a server error", {.status = 503, .body = bundle}}}) {
        server->Serve(fmt::format("{}data.bundle", Newer), c.reply);
        ExpectFailedUpdateAt("DownloadDependenciesOperation");
        EXPECT_THAT(CachedFiles(), IsEmpty()) << c.what;
        // The catalog of version 12 is already in use in this run, so the load asks for the new
        // bundle and fails instead of falling back to the old balance 11.
        EXPECT_THROW(LoadedBalance(), AssetNotFoundException) << c.what;
        log.TakeWarnings();
    }
    const auto downloads = std::ranges::count(RequestedPaths(), fmt::format("{}data.bundle", Newer));
    // With retryCount 1, a fetch is tried twice. Each of the four cases has one update and one
    // load, so 4 * (2 + 2) = 16 requests. The count is taken before the good bundle is offered, as
    // that adds another.
    EXPECT_EQ(downloads, 4 * (2 + 2)) << "Each update and each load tries twice";

    // The same manager recovers without a restart once the server gives the right bundle.
    Offer(Newer, "data.bundle", bundle);
    ASSERT_EQ(Update().completed, true);
    EXPECT_EQ(LoadedBalance(), 12);
    EXPECT_EQ(manager->loadedVersion(), 12);
}

TEST_F(BundleUpdateTest, AnUpdateCutShortLeavesAGameThatPlaysWithoutTheServer) {
    ASSERT_EQ(Update().completed, true);
    Offer(Newer, "data.bundle", newer["data.bundle"], Reply::Fault::BreaksOffHalfway);
    manager->SetLatestVersion(12);
    ExpectFailedUpdateAt("DownloadDependenciesOperation");
    log.TakeWarnings();

    server.reset();
    // In the run that failed, the newer catalog had already been taken up. The restart must go
    // back to the catalog of version 11, whose bundles are all on the disk, or nothing could load
    // without the server.
    Restart();
    ASSERT_EQ(Update().completed, true) << "The catalog of version 12 waits for its next update";
    EXPECT_EQ(LoadedBalance(), 11);
}

TEST_F(BundleUpdateTest, ServerTroubleFailsOnlyTheUpdateThatNeedsTheServer) {
    const std::string hash = std::string(Newer) + "catalog.hash";
    const std::string catalog = std::string(Newer) + "catalog.bin";
    struct Case {
        std::string_view what;
        // Replies laid over the good files of version 12, by path. What is not named here is
        // served properly, so the update gets exactly as far as the spoiled file.
        std::map<std::string, Reply> replies;
        std::string_view failsAt;
    };
    const Bytes garbage = "<html>Sign in to this network</html>";
    // The first two cases spoil the hash and so fail in the check. The last two fail in the
    // catalog update: one catalog does not match its hash, while the other comes with the hash of
    // the garbage itself, so it passes that comparison and fails only when read.
    for (const Case& c :
         {Case{"no version 12", {{hash, {.status = 404}}}, "CheckForCatalogUpdatesOperation"},
          Case{"a page for a hash", {{hash, {.body = garbage}}}, "CheckForCatalogUpdatesOperation"},
          Case{"a catalog that its hash does not name",
               {{catalog, {.body = garbage}}},
               "UpdateCatalogOperation"},
          Case{"a catalog that cannot be read",
               {{catalog, {.body = garbage}}, {hash, {.body = HashOf(garbage)}}},
               "UpdateCatalogOperation"}}) {
        SCOPED_TRACE(c.what);
        Restart();
        // All good files are offered again first, which clears the replies of the previous case;
        // only then are this case's replies put on top.
        for (const auto& [name, bytes] : newer) Offer(Newer, name, bytes);
        for (const auto& [path, reply] : c.replies) server->Serve(path, reply);
        manager->SetLatestVersion(12);
        ExpectFailedUpdateAt(c.failsAt);
        EXPECT_THAT(CachedFiles(), IsEmpty());
        log.TakeWarnings();
    }

    // A server that is not there at all: the game plays on with what it has, and only a newer version fails.
    server.reset();
    Restart();
    // Storing an older application version makes the next manager see a version change and ask
    // about its own version again. The manager from Restart was made before this line, so another
    // one is needed to notice it.
    platform.preferences->SetString("AssetManagement_ApplicationVersion", "2.3.16");
    manager = MakeManager();
    ASSERT_EQ(Update().completed, true) << "The check of its own version is no reason to stop";
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("cannot be asked for updates")));
    EXPECT_EQ(LoadedBalance(), 11);
    manager->SetLatestVersion(12);
    ExpectFailedUpdateAt("CheckForCatalogUpdatesOperation");
    // The check failed before a newer catalog was taken up, so the shipped balance still loads,
    // unlike after a failed bundle download.
    EXPECT_EQ(LoadedBalance(), 11);
}

TEST_F(BundleUpdateTest, ASilentServerHoldsUpNeitherFramesNorTheQuit) {
    ASSERT_EQ(Update().completed, true);
    // A silent hash stalls the update at its first question, a silent bundle only after the
    // catalog has been updated.
    for (const std::string_view silent : {"catalog.hash", "data.bundle"}) {
        SCOPED_TRACE(silent);
        Restart();
        for (const auto& [name, bytes] : newer) Offer(Newer, name, bytes);
        Offer(Newer, std::string(silent), {}, Reply::Fault::StaysSilent);
        manager->SetLatestVersion(12);
        bool ended = false;
        manager->LoadCompletedEvent.Subscribe(Lifetime::Endless(), [&](bool) { ended = true; });
        manager->LoadFailedEvent.Subscribe(Lifetime::Endless(), [&](LoadFailedCause) { ended = true; });
        StartUpdate();
        const std::string path = std::string(Newer) + std::string(silent);
        // Waits until the request has really reached the server; otherwise the frames below would
        // prove nothing about a pending reply. The list still holds the first round's paths, but
        // that round never got as far as data.bundle.
        ASSERT_TRUE(Eventually([&] { return RunFrames(), std::ranges::count(RequestedPaths(), path) > 0; }));
        RunFrames(10);
        EXPECT_FALSE(ended);
        EXPECT_FALSE(manager->isReady());
        // The update is still pending, and the handlers refer to a local of this round, so they
        // must go before the round ends.
        manager->LoadCompletedEvent.Unsubscribe(Lifetime::Endless());
        manager->LoadFailedEvent.Unsubscribe(Lifetime::Endless());
    }
    // The download of data.bundle is still unanswered here, so getting past this restart shows
    // that quitting does not wait for it.
    Restart();
    EXPECT_THAT(CachedFiles(), IsEmpty());
    EXPECT_EQ(manager->loadedVersion(), 11);

    // A server that stops answering is given up on in the end.
    platform.http = std::make_unique<CurlHttpClient>(HttpLimits{.longestSilenceSeconds = 1});
    // The server still holds back data.bundle from the last round, while the hash and the catalog
    // are good. The update therefore fails at the download, once the one-second limit on silence
    // has run out.
    manager->SetLatestVersion(12);
    ExpectFailedUpdateAt("DownloadDependenciesOperation");
    EXPECT_THAT(CachedFiles(), IsEmpty());
    log.TakeWarnings();
}

TEST_F(BundleUpdateTest, ACacheThatCannotBeWrittenIsADiskFailure) {
    ASSERT_EQ(Update().completed, true);
    // A file where the cache's folder should be: nothing can be stored under it.
    WriteIfChanged(platform.files->cacheFolder() / "bundles", "in the way");
    manager->SetLatestVersion(12);
    const Outcome outcome = Update();
    // Unlike the other failures, this one also raises the completion event, with false, and logs a
    // different message, so ExpectFailedUpdateAt does not fit.
    EXPECT_EQ(outcome.failure, LoadFailedCause::IOException);
    EXPECT_EQ(outcome.completed, false);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be updated")));
    EXPECT_EQ(manager->loadedVersion(), 11);
    log.TakeWarnings();
}

} // namespace
