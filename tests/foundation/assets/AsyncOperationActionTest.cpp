/*
 * Checks who gives back a loaded asset, and when, if the load is tied to a scene object, to a bare
 * action or to an image. The handles are counted references, so a test often keeps one of its own
 * and reads from isValid or liveHandleCount whether the code under test released exactly its
 * share. Content is shipped in bundles, which lets one test hold a load back.
 */
#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/AssetReferenceExtensions.h"
#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "host/graphics/Sprite.h"
#include "host/ui/canvas/Image.h"
#include "support/PackedContentTest.h"
#include "support/Parcel.h"

namespace Corvantine::AssetManagement::UI {
namespace {

/// Keeps the one bundle request that it is given, so that the load waits for the test.
struct HeldProvider final : BundleProvider {
    void Provide(std::shared_ptr<BundleRequest> request) override { held = std::move(request); }

    // Empty until a load asks for a bundle, and again after the test has passed the request on. A
    // second request would replace the first.
    std::shared_ptr<BundleRequest> held;
};

class AsyncOperationActionTest : public PackedContentTest {
protected:
    AsyncOperationActionTest() : PackedContentTest(RegisterParcelTypes) {
        const std::string dot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)";
        // Tea lies at the root and so in the main bundle; the two sprites are in art. References
        // name them by a path under Assets/AssetBundles with another extension, .asset or .png,
        // than the shipped file has.
        Ship({{"bundles.yaml", "{bundles: {art: [Art], main: [.]}}"},
              {"Tea.yaml", "{is: Parcel, weight: 2}"},
              {"Art/Star.svg", dot},
              {"Art/Moon.svg", dot}});
    }

    static AssetReference<Sprite> SpriteAt(const std::string& name) {
        return AssetReference<Sprite>("Assets/AssetBundles/Art/" + name + ".png");
    }

    AssetHandle<Parcel> LoadTea() { return assets().Load<Parcel>("Assets/AssetBundles/Tea.asset"); }
};

TEST_F(AsyncOperationActionTest, AnObjectGivesItsReferenceBackOnceWhenItGoes) {
    const auto tea = LoadTea();
    tea.Acquire(); // The test's own reference, which must outlast the object's.
    const Ref<SceneObject> porter = SceneObject::Create("Porter");
    // The action takes over the reference that came with the load. With the one acquired above
    // there are two: the object's end leaves one, and the test's release leaves none.
    AttachAsyncAction(*porter, tea);
    RunFrames();
    porter->Destroy();
    RunFrames();
    EXPECT_TRUE(tea.isValid());
    tea.Release();
    EXPECT_FALSE(tea.isValid());

    // Released by somebody else first: the component goes, and the object's end releases nothing more.
    const auto again = LoadTea();
    again.Acquire();
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const auto action = AttachAsyncAction(*other, again);
    RunFrames();
    action->Release();
    // The second release must do nothing. Together with the end of the object there are three
    // chances to release here, and only one may count, or the test's own reference would be used
    // up and the handle invalid.
    action->Release();
    RunFrames();
    EXPECT_FALSE(other->GetComponent<AsyncOperationActionBehaviour>());
    other->Destroy();
    RunFrames();
    EXPECT_TRUE(again.isValid());
    again.Release();
}

TEST_F(AsyncOperationActionTest, AReleaseBeforeTheLoadEndsIsMadeWhenItEndsAndNothingIsAnnounced) {
    auto owned = std::make_unique<HeldProvider>();
    // Taken before the ownership moves to the asset manager, so that the test can still reach the
    // request inside.
    HeldProvider& provider = *owned;
    assets().SetProvider(std::move(owned));

    int completed = 0, released = 0;
    Tracked listener;
    const auto tea = LoadTea();
    const auto action = AsyncOperationAction::Create(tea);
    action->Completed.Subscribe(listener, [&](const AssetHandle<>&) { ++completed; });
    action->Released.Subscribe(listener, [&] { ++released; });
    action->Release();
    RunFrames();
    // The action counts as released at once, but the handle stays valid until the load has ended.
    EXPECT_TRUE(action->isReleased());
    EXPECT_TRUE(tea.isValid()) << "the load is still going";

    ASSERT_TRUE(provider.held);
    // Lets the load go on through the ordinary provider. The exchange empties the field, so the
    // test does not keep the request alive.
    DefaultBundleProvider().Provide(std::exchange(provider.held, nullptr));
    RunFrames(2);
    EXPECT_FALSE(tea.isValid());
    // Completed must stay silent for an action that was released before its load ended, while
    // Released is raised once.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(released, 1);

    // One that is left alone announces its load once; the bundle is open now, so it ends at once.
    const auto next = AsyncOperationAction::Create(LoadTea());
    next->Completed.Subscribe(listener, [&](const AssetHandle<>&) { ++completed; });
    next->Released.Subscribe(listener, [&] { ++released; });
    RunFrames(2);
    EXPECT_EQ(completed, 1);
    next->Release();
    // The counters run on from the first action, so 2 means one more. With the load already over,
    // the release is announced within the call, without another frame.
    EXPECT_EQ(released, 2);
}

TEST_F(AsyncOperationActionTest, ANewSpriteForAnImageLetsGoOfItsOldOneButNotOfAnotherImages) {
    const Ref<SceneObject> icons = SceneObject::Create("Icons");
    // Both images sit on one object, so what belongs to each must be found by its image and not by
    // the object alone.
    Image& first = *icons->AddComponent<Image>();
    Image& second = *icons->AddComponent<Image>();
    const auto moon = assets().Load(SpriteAt("Moon"));

    ImageExtensions::LoadSprite(first, SpriteAt("Star"));
    ImageExtensions::LoadSprite(second, SpriteAt("Moon"));
    // Replaces the star with a sprite that the second image already shows. The first image's star
    // has to go, and the second image's moon must keep its own handle.
    ImageExtensions::LoadSprite(first, SpriteAt("Moon"));
    RunFrames();
    EXPECT_EQ(first.sprite, moon.result());
    EXPECT_EQ(second.sprite, moon.result());
    EXPECT_EQ(icons->GetComponents<AsyncOperationActionImageBehaviour>().size(), 2u);
    EXPECT_EQ(assets().liveHandleCount(), 3u) << "the test's moon and one for each image; the star is let go";

    icons->Destroy();
    RunFrames();
    EXPECT_EQ(assets().liveHandleCount(), 1u);
    moon.Release();
    EXPECT_EQ(assets().liveHandleCount(), 0u);

    // No Sun was shipped, and the failure comes out of the call itself rather than in a later
    // frame.
    EXPECT_THROW(
        ImageExtensions::LoadSprite(*SceneObject::Create("Blank")->AddComponent<Image>(), SpriteAt("Sun")),
        AssetLoadFailedException);
}

} // namespace
} // namespace Corvantine::AssetManagement::UI
