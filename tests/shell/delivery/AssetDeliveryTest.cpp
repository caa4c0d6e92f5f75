/*
 * Drives the loading of asset bundles through AssetPackBundleSyncProvider, from a plain file, a
 * folder of packs, a scripted pack store and a web server. The fixture ships two bundles and moves
 * the one named "art" out of the game's output, so that it can only be had as a pack. Provide
 * wraps a catalog location in a request and hands it to a provider; bundle or failure is then read
 * from the request, at once or after some frames. Open bundles stay in the static AssetBundleCache
 * between requests, so tests change the hash or clear the cache when they need a real load.
 */
#include <set>

#include "host/assets/AssetException.h"
#include "host/assets/TextAsset.h"
#include "pack/Disk.h"
#include "shell/RegisterTypes.h"
#include "shell/delivery/AssetBundleCache.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "shell/delivery/AssetPackStore.h"
#include "shell/delivery/DownloadSizeAsyncOperation.h"
#include "shell/delivery/WebRequestQueue.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/PackedContentTest.h"

using namespace Corvantine::AssetDelivery;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// The store's side of packs: sizes and retrievals that end when the test says so.
class ScriptedPackStore final : public AssetPackStore {
public:
    bool IsDownloaded(const std::string& pack) const override { return downloaded.contains(pack); }

    // Asking for a size creates its entry if there is none yet; the test later ends the task
    // through the same entry of sizes.
    Task<std::int64_t> GetDownloadSize(std::string pack) override { return sizes[pack].task(); }

    // Each call puts a new request in the pack's entry. The provider and the test share it, and
    // the test ends the retrieval by changing its fields.
    std::shared_ptr<AssetPackRequest> Retrieve(const std::string& pack) override {
        return retrievals[pack] = std::make_shared<AssetPackRequest>();
    }

    std::set<std::string> downloaded;
    std::map<std::string, TaskSource<std::int64_t>> sizes;
    std::map<std::string, std::shared_ptr<AssetPackRequest>> retrievals;
};

/// The bundle "art" ships in an asset pack, and the rest beside the game.
class AssetDeliveryTest : public PackedContentTest {
protected:
    AssetDeliveryTest() : PackedContentTest(RegisterShellTypes) {
        Ship({{"bundles.yaml", "{builtIn: [AssetPacks], bundles: {art: [Art], main: [.]}}"},
              {"AssetPacks.yaml", "{is: AssetPackBundleConfig, packs: [art]}"},
              {"Art/Palette.txt", "Teal and coral"},
              {"Notes.txt", "Tea at four"}});
        // As on a device, the pack's bundle is not among the game's files.
        fs::create_directories(packFolder);
        // Has to come after Ship, which writes the bundle that is moved here.
        fs::rename(packOptions.output / "art.bundle", packFolder / "art.bundle");
        assets().SetProvider(std::make_unique<AssetPackBundleSyncProvider>());
    }

    /// A location of the catalog, as the library would ask for it.
    BundleLocation LocationOf(const std::string& bundle) {
        // The location is returned as a copy, so tests can change its address, hash or checksum
        // without touching the catalog. An unknown name fails the test but still returns an empty
        // location, so the test runs on.
        for (BundleLocation& location : assets().Locate("default")) {
            if (location.options.name == bundle) return location;
        }
        ADD_FAILURE() << "No bundle " << bundle;
        return {};
    }

    static std::shared_ptr<BundleRequest> Provide(BundleLocation location) {
        auto request = std::make_shared<BundleRequest>(std::move(location));
        // The provider is a new one for each request, so whatever carries over from one call to
        // the next is static state, such as the bundle cache.
        AssetPackBundleSyncProvider().Provide(request);
        return request;
    }

    static std::string FailureOf(const BundleRequest& request) {
        return request.failure() ? MessageOf(request.failure()) : "";
    }

    ScriptedPackStore& UseScriptedStore() {
        auto store = std::make_unique<ScriptedPackStore>();
        // The reference is taken before the store is moved away. It stays good only as long as the
        // store that was set is kept.
        ScriptedPackStore& kept = *store;
        AssetPackStore::Set(std::move(store));
        return kept;
    }

    fs::path packFolder = workFolder.path() / "packs";
};

TEST_F(AssetDeliveryTest, AnOpenBundleIsReusedOnlyWhileItsHashIsTheSame) {
    const BundleLocation main = LocationOf("main");
    const auto first = Provide(main);
    ASSERT_TRUE(first->bundle()) << FailureOf(*first);

    BundleLocation nowhere = main;
    // No bundle lies at this address, so a request for it can succeed only by reusing the open
    // one.
    nowhere.address = (workFolder.path() / "gone.bundle").string();
    const auto again = Provide(nowhere);
    EXPECT_EQ(again->bundle(), first->bundle()) << "No handler was asked";

    // With a different hash the open bundle no longer answers, so the address is tried and turns
    // out to be invalid.
    nowhere.options.hash = "another";
    EXPECT_THAT(FailureOf(*Provide(nowhere)), HasSubstr("Invalid path in AssetBundleProvider"));

    BundleLocation newer = main;
    // The address is again that of the real file and only the hash differs, which is enough to
    // have the bundle opened anew and its cache entry replaced.
    newer.options.hash = "another";
    const auto replaced = Provide(newer);
    ASSERT_TRUE(replaced->bundle()) << FailureOf(*replaced);
    EXPECT_NE(replaced->bundle(), first->bundle());
    EXPECT_EQ(AssetBundleCache::assetBundles().at("main").hash, "another");

    BundleLocation damaged = main;
    // Flipping one bit guarantees a checksum other than the right one. The new hash matters as
    // well: with the cached one the open bundle would be reused and the checksum would not come
    // into play.
    damaged.options.checksum ^= 1;
    damaged.options.hash = "third";
    EXPECT_THAT(FailureOf(*Provide(damaged)), HasSubstr("does not match its checksum"));
    EXPECT_FALSE(AssetBundleCache::assetBundles().contains("main")) << "Nothing stays that is not sound";
}

TEST_F(AssetDeliveryTest, AWebAddressGoesToTheServerOnlyWhenNoFileHasThatName) {
    LoopbackServer server;
    const BundleLocation main = LocationOf("main");
    server.Serve("/main.bundle", {.body = ReadFile(main.address)});

    // "<folder>/cdn://main.bundle" is also the file "<folder>/cdn:/main.bundle".
    fs::create_directories(workFolder.path() / "cdn:");
    fs::copy_file(main.address, workFolder.path() / "cdn:" / "main.bundle");
    BundleLocation local = main;
    local.address = workFolder.path().string() + "/cdn://main.bundle";
    EXPECT_TRUE(Provide(local)->bundle()) << "A file opens within the call";

    BundleLocation web = main;
    web.address = server.UrlOf("/main.bundle");
    // The local file has just been opened under the name "main", so without a new hash the cache
    // would answer and the server would see no request.
    web.options.hash = "web";
    const auto fetched = Provide(web);
    // The server answers in its own time, so frames are run until the request is done. The comma
    // runs the frames first and makes isDone the value of the condition.
    ASSERT_TRUE(Eventually([&] { return RunFrames(), fetched->isDone(); }));
    EXPECT_TRUE(fetched->bundle()) << FailureOf(*fetched);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(AssetDeliveryTest, TheWebRequestBeyondFiveHundredWaitsForOneToEnd) {
    // One source more than the limit: all but the last request become active, and the last one has
    // to wait.
    std::vector<TaskSource<AssetBundle::Pointer>> answers(WebRequestQueue::MaxRequests + 1);
    std::vector<std::shared_ptr<WebRequestQueueOperation>> queued;
    for (TaskSource<AssetBundle::Pointer>& answer : answers) {
        queued.push_back(WebRequestQueue::QueueRequest([task = answer.task()] { return task; }));
    }
    EXPECT_EQ(WebRequestQueue::activeCount(), WebRequestQueue::MaxRequests);
    EXPECT_EQ(WebRequestQueue::queuedCount(), 1);
    EXPECT_FALSE(queued.back()->isDone());

    bool sent = false;
    // Set while the request is still waiting, so the callback is in place before the request can
    // end.
    queued.back()->OnComplete = [&](const Task<AssetBundle::Pointer>&) { sent = true; };
    // Any active request would do. Its end frees one place, which the waiting request takes, so
    // the active count stays at the limit while the queue drops from 1 to 0.
    answers[7].SetResult(nullptr);
    RunFrames(2);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(queued.back()->isDone());
    EXPECT_EQ(WebRequestQueue::activeCount(), WebRequestQueue::MaxRequests);
    EXPECT_EQ(WebRequestQueue::queuedCount(), 0);

    // The queue's counts are static, so requests left open here could still take up places in a
    // later test.
    for (TaskSource<AssetBundle::Pointer>& answer : answers) answer.SetResult(nullptr);
    RunFrames(2);
    EXPECT_EQ(WebRequestQueue::activeCount(), 0);
}

TEST_F(AssetDeliveryTest, APackSizeIsAskedOnlyForPacksThatAreNotOnTheDevice) {
    ScriptedPackStore& store = UseScriptedStore();
    store.downloaded = {"art", "sounds"};
    const DownloadSizeAsyncOperation none({"art", "sounds"});
    EXPECT_TRUE(none.isDone()) << "At once";
    EXPECT_EQ(none.status(), AssetStatus::Succeeded);
    EXPECT_EQ(none.result(), 0);

    store.downloaded = {"art"};
    const DownloadSizeAsyncOperation some({"art", "sounds", "music"});
    EXPECT_FALSE(some.isDone());
    // The operation ends with the last size that comes in, here 300 + 40 = 340, and needs no frame
    // to do so. The downloaded "art" adds nothing.
    store.sizes["sounds"].SetResult(300);
    store.sizes["music"].SetResult(40);
    EXPECT_TRUE(some.isDone());
    EXPECT_EQ(some.result(), 340);

    // The old sources have already given their results; new ones are needed for tasks that are
    // still open.
    store.sizes["sounds"] = {};
    store.sizes["music"] = {};
    const DownloadSizeAsyncOperation refused({"sounds", "music"});
    store.sizes["sounds"].SetResult(300);
    // One failure fails the whole operation even though the other size has arrived, and the error
    // code of the exception ends up in the message.
    store.sizes["music"].SetFailure(std::make_exception_ptr(AssetPackException("No network", -6)));
    ASSERT_TRUE(refused.isDone());
    EXPECT_EQ(refused.status(), AssetStatus::Failed);
    EXPECT_THAT(MessageOf(refused.operationException()),
                HasSubstr("Failed to retrieve pending assetPack size -6"));
}

TEST_F(AssetDeliveryTest, APackLoadsWithinTheCallOnlyWhenItIsOnTheDevice) {
    EXPECT_EQ(assets().Load<TextAsset>("Art/Palette").result()->text(), "Teal and coral")
        << "From the folder of packs, within the call";

    ScriptedPackStore& store = UseScriptedStore();
    // The load above left "art" open in the cache, and with the same hash it would be handed out
    // again without asking the store.
    AssetBundleCache::assetBundles().clear();
    const BundleLocation art = LocationOf("art");
    // The scripted store counts nothing as downloaded, so the provider, set to work synchronously,
    // fails at once instead of waiting.
    EXPECT_EQ(FailureOf(*Provide(art)), "Asset Pack was not retrieved Synchronously: 'art'.");

    // The setting is static, so it also holds for the new providers that Provide creates from here
    // on.
    AssetPackBundleSyncProvider::SetHandleSynchronously(false);
    const auto waiting = Provide(art);
    RunFrames(3);
    EXPECT_FALSE(waiting->isDone()) << "The store is still downloading";
    const std::shared_ptr<AssetPackRequest> retrieval = store.retrievals.at("art");
    // Plays the store's part: the path tells where the bundle lies and the status that it is
    // ready. No frame runs between the two, so the status is not seen without its path.
    retrieval->location.path = packFolder / "art.bundle";
    retrieval->status = AssetPackStatus::Available;
    ASSERT_TRUE(Eventually([&] { return RunFrames(), waiting->isDone(); }));
    EXPECT_TRUE(waiting->bundle()) << FailureOf(*waiting);

    // Without this the bundle just opened would answer. The new request makes the store replace
    // its entry, so the retrieval has to be looked up again below; the variable above still holds
    // the finished one.
    AssetBundleCache::assetBundles().clear();
    const auto refused = Provide(art);
    store.retrievals.at("art")->error = -6;
    store.retrievals.at("art")->status = AssetPackStatus::Failed;
    ASSERT_TRUE(Eventually([&] { return RunFrames(), refused->isDone(); }));
    EXPECT_EQ(FailureOf(*refused), "Error downloading error pack: -6");
}

} // namespace
