/*
 * Loads assets and scenes from bundles that the fixture packs for each test, and checks when they
 * appear, fail and go away. The fixture ships a small set of files in two bundles, with assets
 * that refer to each other in circles and across bundles. Tests go through assets(), reading a
 * handle at once where the load is done in place and running frames where a result or an unload
 * comes later. Where a load has to be seen half done, a provider that holds its requests back
 * takes the place of the usual one.
 */
#include "host/assets/TextAsset.h"
#include "host/assets/format/ContentFiles.h"
#include "pack/Disk.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using testing::HasSubstr;
using testing::SizeIs;

namespace {

/// Leaves its requests for the test to complete.
struct SlowProvider final : BundleProvider {
    void Provide(std::shared_ptr<BundleRequest> request) override { requests.push_back(request); }
    void CompleteAll() {
        // The list is emptied before the loop, so a request that arrives while these complete
        // lands in a fresh list instead of changing the one being walked.
        for (const auto& request : std::exchange(requests, {})) DefaultBundleProvider().Provide(request);
    }

    std::vector<std::shared_ptr<BundleRequest>> requests;
};

class AssetLibraryTest : public PackedContentTest {
protected:
    AssetLibraryTest() : PackedContentTest(RegisterParcelTypes) {
        // Tea and Cups refer to each other, as do Fish and Ice, so loading has to cope with
        // circles. Porter lies in main but points at Tea in data, so it needs both bundles. The
        // builtIn list names just Start and Version; what Start needs follows through Porter.
        Ship({{"bundles.yaml", "{builtIn: [Scenes/Start, Version], bundles: {data: [Data], main: [.]}}"},
              {"Version.yaml", "{is: Parcel, weight: 7}"},
              {"Notes.txt", "Tide at six"},
              {"Data/Tea.yaml", "{is: Parcel, weight: 2, with: [Data/Cups], later: Porter}"},
              {"Data/Cups.yaml", "{is: Parcel, with: [Data/Tea]}"},
              {"Data/Fish.yaml", "{is: Parcel, weight: 13, with: [Data/Ice]}"},
              {"Data/Ice.yaml", "{is: Parcel, with: [Data/Fish]}"},
              {"Porter.yaml", "components: {Porter: {parcel: Data/Tea}}"},
              {"Scenes/Start.yaml", "objects: [{name: First, template: Porter}]"},
              {"Scenes/Quay.yaml", "objects: []"}});
    }

    SlowProvider& UseSlowProvider() {
        auto provider = std::make_unique<SlowProvider>();
        // The reference is taken before the move, which leaves the pointer empty. It is good for
        // as long as the library keeps this provider.
        SlowProvider& used = *provider;
        assets().SetProvider(std::move(provider));
        return used;
    }

    /// Leaves the scene's own asset loaded.
    void ChangeScene() {
        const auto load = assets().LoadScene("Scenes/Quay");
        ASSERT_TRUE(load.WaitForCompletion());
        load.Release();
        RunFrames();
    }
};

TEST_F(AssetLibraryTest, AKeyNamesThePathAndTheKind) {
    const auto tea = assets().Load<Parcel>("Assets/AssetBundles/Data/Tea.asset");
    ASSERT_EQ(tea.status(), AssetStatus::Succeeded);
    // Cups points back at Tea, and the circle closes on the same object, not on a second copy.
    EXPECT_EQ(tea.result()->with[0].As<Parcel>()->with[0], tea.result());
    EXPECT_EQ(assets().loadedAssetCount(), 2u) << "An AssetReference loads nothing until it is asked to";
    EXPECT_EQ(assets().Load(tea.result()->later).result()->root().GetComponent<Porter>()->parcel,
              tea.result());
    EXPECT_EQ(assets().Load<TextAsset>("Assets/AssetBundles/Notes.txt").result()->text(), "Tide at six");

    // The short form Data/Tea loads in other tests without an extension, but with the folder in
    // front the extension is required. Among the other keys are one of the wrong kind, one for an
    // asset that is not there and one that asks for text as a Parcel.
    for (const char* const key : {"Assets/AssetBundles/Data/Tea.txt", "Assets/AssetBundles/Data/Tea",
                                  "Data/Coffee", "Assets/AssetBundles/Notes.txt", "default", ""}) {
        const auto load = assets().Load<Parcel>(key);
        EXPECT_EQ(load.status(), AssetStatus::Failed) << key;
        EXPECT_THAT(MessageOf(load.failure()), HasSubstr(key));
        EXPECT_FALSE(load.result());
    }
}

TEST_F(AssetLibraryTest, AFailedLoadLeavesNothingBehindAndCanBeTriedAgain) {
    Parcel::isSpoiled = true;
    // The flag is shared by every Parcel and is cleared right after the call, so the load has to
    // do its work inside Load.
    const auto failed = assets().Load<Parcel>("Data/Fish");
    Parcel::isSpoiled = false;
    EXPECT_EQ(MessageOf(failed.failure()), "spoiled");
    EXPECT_EQ(assets().loadedAssetCount(), 0u);
    // Ice reaches Fish through the circle, so a half-made Fish left over from the failed load
    // would show up here.
    EXPECT_EQ(assets().Load<Parcel>("Data/Ice").result()->with[0]->name(), "Fish");
}

TEST_F(AssetLibraryTest, AnAssetStaysUntilItsLastReferenceIsReleasedAndTheSceneChanges) {
    const auto load = assets().Load<Parcel>("Data/Tea");
    const Ref<Asset> cups = load.result()->with[0];
    // The count goes from one to two and back to one, so the handle still holds Tea through the
    // change of scene, and Tea holds Cups.
    load.Acquire();
    load.Release();
    ChangeScene();
    EXPECT_TRUE(cups);
    EXPECT_EQ(assets().liveHandleCount(), 1u);

    load.Release();
    // The last release ends the handle at once, but the assets themselves wait for a scene change.
    EXPECT_FALSE(load.isValid());
    EXPECT_THROW(load.Acquire(), InvalidOperationException);
    // This handle is dropped without a release; the count of 0 at the end shows that the scene
    // takes it along.
    assets().LoadScene("Scenes/Quay", SceneLoadMode::Additive);
    RunFrames(2);
    EXPECT_TRUE(cups) << "Only a load in single mode unloads";

    ChangeScene();
    EXPECT_FALSE(cups);
    EXPECT_EQ(assets().loadedAssetCount(), 1u);
    EXPECT_EQ(assets().liveHandleCount(), 0u) << "The handle of a scene goes with the scene";
}

TEST_F(AssetLibraryTest, ALiveCloneKeepsItsTemplateAndWhatThatNeeds) {
    const auto load = assets().Instantiate("Assets/AssetBundles/Porter.template");
    const Ref<SceneObject> porter = load.result();
    load.Release();
    // Without this the clone would go with the old scene and could keep nothing loaded. Making it
    // inactive as well checks that a sleeping clone still counts.
    porter->KeepAcrossScenes();
    porter->SetActive(false);
    ChangeScene();
    const Ref<Parcel> parcel = porter->GetComponent<Porter>()->parcel;
    EXPECT_TRUE(parcel);

    porter->Destroy();
    ChangeScene();
    EXPECT_FALSE(parcel);
}

TEST_F(AssetLibraryTest, ASceneLoadsInALaterFrameUnlessItIsWaitedFor) {
    const auto load = assets().LoadScene("Assets/AssetBundles/Scenes/Start.scene");
    const Task<Ref<Scene>> task = load.task();
    // Updating the scheduler alone does not bring the scene; that takes a whole frame.
    TaskScheduler::Get().Update();
    EXPECT_FALSE(load.isDone());
    RunFrames();
    EXPECT_EQ(task.TakeResult(), &World::Get().activeScene());
    EXPECT_TRUE(World::Get().Find<Porter>()->parcel);

    EXPECT_EQ(assets().LoadScene("Scenes/Quay").WaitForCompletion()->name(), "Quay");
}

TEST_F(AssetLibraryTest, BuiltInAssetsNeedNoOtherFile) {
    RemoveAllBut(packOptions.output, {std::string(ContentFiles::BuiltIn)});
    const Ref<Parcel> version = assets().BuiltIn<Parcel>("Version");
    ASSERT_TRUE(assets().LoadBuiltInScene("Start").WaitForCompletion());
    RunFrames();
    EXPECT_EQ(version->weight, 7);
    EXPECT_EQ(World::Get().Find<Porter>()->parcel->with[0]->path(), "Data/Cups");
    // Start brings Porter, Tea and Cups with it, though the list does not name them. Fish is
    // reached from neither entry, so it comes back empty, as does Version when asked for as text.
    EXPECT_FALSE(assets().BuiltIn<Parcel>("Data/Fish"));
    EXPECT_FALSE(assets().BuiltIn<TextAsset>("Version"));
    EXPECT_EQ(assets().Initialize().status(), AssetStatus::Failed);
}

TEST_F(AssetLibraryTest, LoadsWaitForTheProviderAndShareItsRequests) {
    SlowProvider& provider = UseSlowProvider();
    const Ref<SceneObject> parent = SceneObject::Create("Parent"), doomed = SceneObject::Create("Doomed");
    const auto placed = assets().Instantiate("Porter", parent),
               orphan = assets().Instantiate("Porter", doomed);
    int calls = 0;
    placed.OnCompleted(parent, [&] { ++calls; });
    placed.OnCompleted(doomed, [&] { ADD_FAILURE() << "Its owner has gone"; });
    // Both loads are still waiting here. The parent of orphan goes, so that load has to fail,
    // while placed goes on and merely loses one handler.
    doomed->Destroy();

    // Each Porter needs main and data, which would make four requests if the two loads did not
    // share them.
    ASSERT_THAT(provider.requests, SizeIs(2));
    // Both requests report the same share, so the expected progress is 0.25 however they are
    // weighed.
    for (const auto& request : provider.requests) request->SetProgressSource([] { return 0.25f; });
    EXPECT_FALSE(placed.WaitForCompletion()) << "Nothing that it could wait for is under way";
    EXPECT_FLOAT_EQ(placed.progress(), 0.25f);

    RunFrames();
    provider.CompleteAll();
    RunFrames(2);
    EXPECT_EQ(placed.result()->parent(), parent.get());
    EXPECT_EQ(orphan.status(), AssetStatus::Failed);
    EXPECT_EQ(calls, 1);

    placed.OnCompleted(parent, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    RunFrames();
    EXPECT_EQ(calls, 2) << "A late handler is called in the next frame";
}

TEST_F(AssetLibraryTest, ABundleThatFailedIsAskedForAgain) {
    SlowProvider& provider = UseSlowProvider();
    const auto first = assets().Load<Parcel>("Data/Tea");
    provider.requests.at(0)->Complete(nullptr, std::make_exception_ptr(IOException("no disk")));
    RunFrames();
    EXPECT_THROW(std::rethrow_exception(first.failure()), IOException);

    const auto second = assets().Load<Parcel>("Data/Tea");
    // The second load made a request of its own; had the failed one been kept for it, this load
    // would fail too.
    provider.CompleteAll();
    EXPECT_TRUE(second.WaitForCompletion());
}

TEST_F(AssetLibraryTest, ABundleOpensFromTheMiddleOfAFile) {
    const BundleLocation location = assets().Locate("Data/Tea").at(0);
    const std::filesystem::path pack = workFolder.path() / "pack";
    WriteIfChanged(pack, "header" + ReadFile(location.address));

    // The header is 6 bytes long, so 6 is where the bundle starts. At 5 the last header byte is
    // read along with it and the checksum differs. 1 << 20 is 1048576, past the end of the file,
    // and no checksum is given there, so that failure has to come from the reading itself.
    const auto right = AssetBundle::FromFileAsync(pack, location.options.checksum, 6);
    const auto wrong = AssetBundle::FromFileAsync(pack, location.options.checksum, 5);
    const auto beyond = AssetBundle::FromFileAsync(pack, std::nullopt, 1 << 20);
    RunFrames();
    EXPECT_EQ(right.TakeResult()->Read("Data/Tea").data.Require("weight").AsInteger(), 2);
    EXPECT_THAT(MessageOf(wrong.failure()), HasSubstr("checksum"));
    EXPECT_TRUE(beyond.failure());
}

} // namespace
