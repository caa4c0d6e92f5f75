/*
 * Runs AssetManager against content packed for the test: loading by name, async requests, stored
 * versions and the bundle update. Tests get a manager from MakeManager, which first gives the host
 * its bundle provider. Update then starts the manager's routine on a spawned object and runs
 * frames until the completion event arrives. Preferences outlive a manager, which is how one test
 * checks what a later start remembers.
 */
#include "foundation/assets/AssetExceptions.h"
#include "host/assets/TextAsset.h"
#include "host/platform/Preferences.h"
#include "host/scene/Component.h"
#include "shell/RegisterTypes.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/CatalogAssetBundleService.h"
#include "shell/assets/CatalogAssetService.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "support/Eventually.h"
#include "support/PackedContentTest.h"

using namespace Corvantine::AssetManagement;
using testing::HasSubstr;

namespace {

/// Runs the manager's update as the launcher does, on a component of its own.
class Runner final : public Component {
public:
    void Run(Routine routine) { StartRoutine(std::move(routine)); }
};

class AssetManagerTest : public PackedContentTest {
protected:
    AssetManagerTest() : PackedContentTest(RegisterShellTypes) {
        Ship({{"bundles.yaml", "{bundles: {data: [Data], main: [.]}}"},
              {"Data/Notes.txt", "Tea at four"},
              {"Data/Version.yaml", "{is: BalanceVersionDescription, balanceVersion: 11}"}});
    }

    // The version passed in stands for the one the game ships with. The default of 11 agrees with
    // Data/Version.yaml in the fixture's content.
    std::unique_ptr<AssetManager> MakeManager(int balanceVersion = 11) {
        BalanceVersionDescription description;
        description.balanceVersion = balanceVersion;
        assets().SetProvider(std::make_unique<Corvantine::AssetDelivery::AssetPackBundleSyncProvider>());
        return std::make_unique<AssetManager>(std::make_unique<CatalogAssetService>(),
                                              std::make_unique<CatalogAssetBundleService>(description));
    }

    bool Update(AssetManager& manager) {
        // Stays empty until the event fires, so an update that never ends can be told from one
        // that completed with false. The handler writes to this local, so it must be unsubscribed
        // before the method returns.
        std::optional<bool> completed;
        manager.LoadCompletedEvent.Subscribe(Lifetime::Endless(), [&](bool success) { completed = success; });
        const Ref<SceneObject> object = Spawn("{}");
        object->AddComponent<Runner>()->Run(manager.LoadOrUpdateAssetBundles());
        // The comma expression runs frames before each look at the result, since the routine only
        // advances with them. If the wait fails, the expectation is recorded and the method still
        // returns false.
        EXPECT_TRUE(Eventually([&] { return RunFrames(), completed.has_value(); }));
        manager.LoadCompletedEvent.Unsubscribe(Lifetime::Endless());
        return completed.value_or(false);
    }

    Preferences& prefs() { return *platform.preferences; }
};

TEST_F(AssetManagerTest, LoadsByNameWithTheExtensionOfTheType) {
    const auto manager = MakeManager();
    // The .json in the name is no obstacle: a TextAsset is looked up as Data/Notes.txt, the file
    // that was shipped.
    EXPECT_EQ(manager->LoadAsset<TextAsset>("Data/Notes.json")->text(), "Tea at four");
    EXPECT_EQ(manager->LoadAsset<BalanceVersionDescription>("Data/Version")->balanceVersion, 11);
    // Caught by hand because the message and the inner exception are checked too. The message is
    // the name as the caller gave it, not the full key.
    try {
        manager->LoadAsset<TextAsset>("Data/Missing");
        ADD_FAILURE() << "No exception";
    } catch (const AssetNotFoundException& failure) {
        EXPECT_EQ(std::string(failure.what()), "Data/Missing");
        EXPECT_TRUE(failure.innerException());
    }
    log.TakeWarnings();
}

TEST_F(AssetManagerTest, AnAsyncRequestCompletesOnceUnlessCancelled) {
    const auto manager = MakeManager();
    int completions = 0;
    const auto request = manager->LoadAssetAsync<TextAsset>("Data/Notes");
    request->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
    const auto cancelled = manager->LoadAssetAsync<TextAsset>("Data/Notes");
    cancelled->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
    // Cancelled before a frame has run. Both handlers raise the same counter, so 1 below means
    // that the kept request completed once and the cancelled one stayed silent.
    cancelled->Cancel();
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request.asset()->text(), "Tea at four");
    // Counted while the request still holds its handle. Two releases must lower the count by one,
    // not two.
    const std::size_t handles = assets().liveHandleCount();
    request->Release();
    request->Release();
    EXPECT_EQ(assets().liveHandleCount(), handles - 1);
}

TEST_F(AssetManagerTest, ARequestThatNobodyKeepsIsFreedWhenTheGameStopsBeforeItsLoadEnds) {
    Ship({{"Scenes/Quay.yaml", "objects: [{name: Bollard}]"}});
    auto manager = MakeManager();
    ASSERT_TRUE(Update(*manager));
    // Only weak pointers are kept, so the requests live on solely through whatever drives them. If
    // that link were not cut when the host stops, they would not expire below.
    std::weak_ptr<IAssetRequest> scene = manager->LoadSceneAsync("Quay", SceneLoadMode::Single);
    std::weak_ptr<IAssetRequest> notes = manager->LoadAssetAsync<TextAsset>("Data/Notes").untyped();
    ASSERT_FALSE(scene.expired()) << "A request goes on when nobody keeps it";
    ASSERT_FALSE(scene.lock()->isDone());

    manager.reset();
    StopHost();
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(notes.expired());
}

TEST_F(AssetManagerTest, TheFirstStartStoresTheVersionsAndLaterStartsNeedNoClearing) {
    {
        const auto manager = MakeManager();
        // Nothing is stored yet, so making the manager already reports a version change and writes
        // the application version.
        EXPECT_THAT(log.TakeInfos(), testing::Contains(HasSubstr("Application version change detected")));
        EXPECT_EQ(prefs().GetString("AssetManagement_ApplicationVersion"), "1.2.3");
        EXPECT_EQ(manager->loadedVersion(), 11);
        EXPECT_TRUE(manager->canUpdateAssetBundles());
        EXPECT_TRUE(Update(*manager));
        EXPECT_TRUE(manager->isReady());
        EXPECT_FALSE(manager->canUpdateAssetBundles());

        // A version counts as an update only if it is above the loaded one: 11 against 11 is
        // refused, 12 against 11 is offered.
        manager->SetLatestVersion(11);
        EXPECT_FALSE(manager->canUpdateAssetBundles()) << "Not newer than the loaded one";
        manager->SetLatestVersion(12);
        EXPECT_TRUE(manager->canUpdateAssetBundles());
        EXPECT_TRUE(Update(*manager));
        EXPECT_EQ(manager->loadedVersion(), 12);
        EXPECT_FALSE(manager->canUpdateAssetBundles());
    }
    // The first manager is gone by now. This one is again given 11, so a loaded version of 12 can
    // only come from what the earlier run stored.
    const auto again = MakeManager();
    EXPECT_THAT(log.TakeInfos(), testing::Not(testing::Contains(HasSubstr("version change"))));
    EXPECT_EQ(again->loadedVersion(), 12);
}

TEST_F(AssetManagerTest, TheDownloadRequestReportsTheBundlesOfTheLabel) {
    const auto manager = MakeManager();
    std::vector<std::shared_ptr<IAssetDownloadRequest>> downloads;
    manager->DownloadingEvent.Subscribe(Lifetime::Endless(),
                                        [&](const auto& request) { downloads.push_back(request); });
    EXPECT_TRUE(Update(*manager));
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0]->name(), DownloadOperationName::DownloadDependencies);
    EXPECT_EQ(downloads[0]->size(), 0) << "Every bundle ships with the game";
    EXPECT_TRUE(downloads[0]->isDone());
    // The vector still holds the request, so the object is alive, but it stops being valid once
    // the update has ended.
    EXPECT_FALSE(downloads[0]->isValid()) << "The update is over";
    EXPECT_TRUE(Corvantine::AssetDelivery::AssetPackBundleSyncProvider::handleSynchronously());
}

} // namespace
