/*
 * Checks the service that loads content built into the game, both at once and through requests.
 * The fixture ships a few built-in resources and one that exists only in a bundle; Finish runs
 * frames until a request's task ends. Most tests follow a request through completing, cancelling
 * and releasing, and compare its task, its event and its asset. HeldLoad stands in for a load
 * whose end the test decides, so that letting go can be checked while the load is still running.
 */
#include "foundation/assets/AssetExceptions.h"
#include "host/assets/TextAsset.h"
#include "shell/assets/AssetRequest.h"
#include "shell/assets/ResourcesAssetService.h"
#include "support/Eventually.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

using namespace Corvantine::AssetManagement;

namespace {

class ResourcesAssetServiceTest : public PackedContentTest {
protected:
    ResourcesAssetServiceTest() : PackedContentTest(RegisterParcelTypes) {
        // The builtIn list decides what the service can find. Unshipped/Crate is left out and goes
        // into the data bundle, so it exists but must not be found. Porter refers to Tea, so a
        // clone shows by a weight of 2 that its reference was loaded.
        Ship({{"bundles.yaml",
               "{builtIn: [Tea, Notes, Porter, Scenes/Quay], bundles: {data: [Unshipped], main: [.]}}"},
              {"Tea.yaml", "{is: Parcel, weight: 2}"},
              {"Notes.txt", "Tide at six"},
              {"Porter.yaml", "components: {Porter: {parcel: Tea}}"},
              {"Scenes/Quay.yaml", "objects: []"},
              {"Unshipped/Crate.yaml", "{is: Parcel, weight: 5}"}});
    }

    /// Runs frames until `task` has ended, and gives its result.
    template <class T>
    T Finish(const Task<T>& task) {
        EXPECT_TRUE(Eventually([&] { return RunFrames(), task.isDone(); }));
        // If the wait failed, the task has no result to take, so an empty value is returned and
        // the test can go on to report.
        return task.isDone() ? task.TakeResult() : T();
    }

    ResourcesAssetService service;
};

TEST_F(ResourcesAssetServiceTest, AMissingOrMistypedResourceIsEmpty) {
    struct Case {
        std::string name;
        const std::type_info& type;
        bool isFound;
    };
    // Tea is found as its own type and as the base type Asset, but asking for it as a TextAsset
    // gives nothing instead of an error. Each row is loaded at once and by request, and both must
    // agree.
    for (const Case& c :
         {Case{"Tea", typeid(Parcel), true}, Case{"Tea", typeid(Asset), true},
          Case{"Notes", typeid(TextAsset), true}, Case{"Tea", typeid(TextAsset), false},
          Case{"Missing", typeid(Parcel), false}, Case{"Unshipped/Crate", typeid(Parcel), false}}) {
        SCOPED_TRACE(c.name + " as " + c.type.name());
        const Ref<Asset> loaded = service.LoadAsset(c.name, c.type);
        EXPECT_EQ(bool(loaded), c.isFound);
        const auto request = service.LoadAssetAsync(c.name, c.type);
        const Ref<Tracked> asked = Finish(request->task());
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(bool(asked), c.isFound);
        EXPECT_EQ(request->asset(), asked);
        EXPECT_EQ(loaded, asked);
        request->Release();
    }
    EXPECT_EQ(service.LoadAsset("Tea", typeid(Parcel)).As<Parcel>()->weight, 2);

    // Scenes and clones differ from plain assets: a missing name throws here, where LoadAsset
    // gives an empty reference.
    EXPECT_THROW(service.LoadScene("Missing"), AssetNotFoundException);
    try {
        service.Instantiate("Missing", {}, false);
        ADD_FAILURE() << "No exception";
    } catch (const AssetNotFoundException& failure) {
        EXPECT_EQ(std::string(failure.what()), "Missing");
        EXPECT_TRUE(failure.innerException());
    }
}

TEST_F(ResourcesAssetServiceTest, ALoadedResourceStaysAcrossScenes) {
    const Ref<Asset> tea = service.LoadAsset("Tea", typeid(Parcel));
    // Counted after the first load. The same count after the second means that the handle of the
    // earlier load was given up for the new one.
    const std::size_t handles = assets().liveHandleCount();
    EXPECT_TRUE(service.LoadAsset("Tea", typeid(Parcel)));
    EXPECT_EQ(assets().liveHandleCount(), handles) << "Only the newest load is kept";
    service.LoadScene("Quay");
    RunFrames(2);
    EXPECT_EQ(World::Get().activeScene().name(), "Quay");
    EXPECT_TRUE(tea);
}

TEST_F(ResourcesAssetServiceTest, AnAsyncRequestCompletesOnceAndNotAfterCancel) {
    const AssetRequestOf<Parcel> request(service.LoadAssetAsync("Tea", typeid(Parcel)));
    const auto cancelled = service.LoadAssetAsync("Tea", typeid(Parcel));
    int completions = 0, typedCompletions = 0;
    request->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
    // Adds the weight, not 1, so a total of 2 proves both a single call and the right parcel; a
    // second call would give 4.
    request.OnCompleted(Lifetime::Endless(), [&](Ref<Parcel> tea) { typedCompletions += tea->weight; });
    cancelled->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->isCancelled());
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(typedCompletions, 2);
    EXPECT_FLOAT_EQ(request->progress(), 1);

    // Both are done, so their tasks have ended before they are awaited.
    const Task<Ref<Parcel>> task = request.task();
    const Task<Ref<Tracked>> cancelledTask = cancelled->task();
    // Only the scheduler is moved on, not a whole frame: tasks of finished requests need no
    // further loading.
    TaskScheduler::Get().Update();
    ASSERT_TRUE(task.isDone() && cancelledTask.isDone());
    EXPECT_EQ(task.TakeResult()->weight, 2);
    EXPECT_FALSE(cancelledTask.TakeResult()) << "A cancelled request gives nothing";

    const std::size_t handles = assets().liveHandleCount();
    request->Release();
    request->Release();
    EXPECT_EQ(assets().liveHandleCount(), handles - 1);
    cancelled->Release();
}

TEST_F(ResourcesAssetServiceTest, TheTaskOfAPendingSceneLoadEndsWithTheScene) {
    int completions = 0;
    const auto request = service.LoadSceneAsync("Quay", SceneLoadMode::Single);
    request->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
    const Task<Ref<Tracked>> task = request->task();
    const auto cancelled = service.LoadSceneAsync("Quay", SceneLoadMode::Additive);
    const Task<Ref<Tracked>> cancelledTask = cancelled->task();
    // Lets the tasks begin waiting without running a frame, so neither scene can have loaded yet.
    TaskScheduler::Get().Update();
    ASSERT_FALSE(request->isDone()) << "A scene loads in a later frame";
    EXPECT_FALSE(task.isDone());
    cancelled->Cancel();

    const Ref<Tracked> loaded = Finish(task);
    // The task of a scene request gives the loaded scene itself, the same object that the world
    // reports as active.
    EXPECT_EQ(loaded, &World::Get().activeScene());
    EXPECT_EQ(World::Get().activeScene().name(), "Quay");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(cancelled->isDone());
    EXPECT_FALSE(Finish(cancelledTask)) << "Though its scene has loaded";
}

TEST_F(ResourcesAssetServiceTest, QuittingDoesNotWaitForTheTaskOfAPendingRequest) {
    const auto request = service.LoadSceneAsync("Quay", SceneLoadMode::Single);
    const Task<Ref<Tracked>> task = request->task();
    // The scene is still pending, as no frame has run since it was asked for.
    StopHost();
    EXPECT_TRUE(task.isDone()) << "Dropped with the host";
}

/// A load of the library's kind that ends only when the test says.
struct HeldLoad {
    // Ties the operation to a task that ends when work.SetResult is called, so the load lasts
    // exactly as long as the test wants.
    HeldLoad() { operation->Follow(work.task()); }

    std::shared_ptr<AssetOperation> operation = std::make_shared<AssetOperation>();
    TaskSource<AssetResult> work;
};

TEST_F(ResourcesAssetServiceTest, ReleasingOrCancellingEndsTheTaskOfALoadThatHasNotEnded) {
    struct Case {
        std::string_view what;
        // A pointer to the method, so that the same steps run once with Release and once with
        // Cancel.
        void (IAssetRequest::*letGo)();
    };
    for (const Case& c :
         {Case{"released", &IAssetRequest::Release}, Case{"cancelled", &IAssetRequest::Cancel}}) {
        SCOPED_TRACE(c.what);
        auto load = std::make_unique<HeldLoad>();
        int completions = 0;
        const auto request = AssetRequest::Create(AssetHandle<>(load->operation));
        request->Completed.Subscribe(Lifetime::Endless(), [&](IAssetRequest&) { ++completions; });
        const Task<Ref<Tracked>> task = request->task();
        RunFrames(2);
        ASSERT_FALSE(task.isDone()) << "It waits for the load";

        ((*request).*c.letGo)();
        EXPECT_FALSE(Finish(task)) << "Nothing had loaded";
        // Letting go ends the task at once with nothing, but the request is not done, because the
        // load beneath it still runs.
        EXPECT_FALSE(request->isDone());

        const Ref<Asset> tea = service.LoadAsset("Tea", typeid(Parcel));
        load->work.SetResult(Ref<Tracked>(tea));
        RunFrames();
        EXPECT_TRUE(request->isDone());
        // Once the load ends, the two ways part: the released request still completes and gives
        // the asset, the cancelled one raises no event and gives nothing.
        const bool isCancelled = c.letGo == &IAssetRequest::Cancel;
        EXPECT_EQ(completions, isCancelled ? 0 : 1);
        EXPECT_EQ(request->task().TakeResult(), isCancelled ? Ref<Tracked>() : Ref<Tracked>(tea));
    }
}

TEST_F(ResourcesAssetServiceTest, AnAsyncCloneGoesUnderItsParentOnceTheTemplateHasLoaded) {
    const Ref<SceneObject> parent = Spawn("{}"), doomed = Spawn("{}");
    const auto request = service.InstantiateAsync("Porter", parent, false);
    const auto orphan = service.InstantiateAsync("Porter", doomed, false);
    const auto cancelled = service.InstantiateAsync("Porter", parent, false);
    const auto missing = service.InstantiateAsync("Missing", parent, false);
    service.InstantiateAsync("Porter", parent, true); // It goes on when nobody keeps it.
    cancelled->Cancel();
    // The parent goes after the call but before the template has loaded, so the request must find
    // out later that there is nowhere to put the clone.
    doomed->DestroyImmediately();
    EXPECT_TRUE(parent->children().empty()) << "Not within the call";

    RunFrames(3);
    // Five clones were asked for, but only the kept request and the one nobody kept add a child.
    // The others were cancelled, lost their parent or named a missing template.
    ASSERT_EQ(parent->children().size(), 2u);
    EXPECT_EQ(parent->children()[0]->GetComponent<Porter>()->parcel->weight, 2);
    EXPECT_EQ(World::Get().FindAll<Porter>().size(), 2u) << "No clone for a parent that has gone";
    EXPECT_TRUE(request->asset().As<Template>()) << "The request's asset is the template";
    // An async request for a missing template ends with an empty asset, where the direct
    // Instantiate throws.
    EXPECT_TRUE(missing->isDone() && !missing->asset());

    const Ref<SceneObject> placed = service.Instantiate("Porter", parent, false);
    // The direct call places its clone before it returns, so the third child is there without
    // another frame.
    EXPECT_EQ(placed->parent(), parent.get());
    EXPECT_EQ(parent->children().size(), 3u);
    for (const auto& done : {request, orphan, cancelled, missing}) done->Release();
}

} // namespace
