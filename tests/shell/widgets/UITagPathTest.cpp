/*
 * Runs the straight and the curved tag path in a running host and compares, in screen pixels,
 * where the moved hand is with where the start and the tagged object are. The fixture's locator
 * holds the tag manager, and each template is instantiated through that locator before its path
 * runs. A second template, whose end tag nobody carries, covers the case without a destination.
 */
#include "foundation/objects/RectTransformUtils.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Canvas.h"
#include "shell/RegisterTypes.h"
#include "shell/tags/UITagManager.h"
#include "shell/widgets/UITagPath.h"
#include "support/HostTest.h"

namespace {

class UITagPathTest : public HostTest {
protected:
    // Both members are built by the time this body runs, so the locator can be given the address
    // of the fixture's own tag manager.
    UITagPathTest() : HostTest(RegisterShellTypes) { locator.Register(Ref<Tracked>(&tags)); }

    /// A hand that a path moves from Start towards whatever carries the end tag.
    Ref<SceneObject> Instantiate(std::string_view kind, std::string_view endTag) {
        // Each call gets a name of its own, Path1, Path2 and so on, because adding a name again
        // would replace its source.
        const std::string path = fmt::format("Path{}", ++instantiated_);
        // Doubled braces come out of fmt as single ones; the two plain pairs take the kind of path
        // and the end tag.
        content.Add(path, fmt::format(R"(
components: {{Canvas: {{}}}}
children:
  - {{name: Coin, position: [300, -200], components: {{RectTransform: {{size: 100}}, TrackedUITag: {{tags: [Coin]}}}}}}
  - {{name: Start, position: [-300, 400], components: {{RectTransform: {{size: 100}}}}}}
  - {{name: Hand, components: {{RectTransform: {{size: 80}}}}}}
  - name: Path
    position: [50, 60]
    components:
      RectTransform: {{size: 10}}
      {}: {{startTransform: Start, endTag: {}, targetTransform: Hand, duration: 0.5}}
)",
                                      kind, endTag));
        const Ref<SceneObject> root =
            ServiceLocatorExtensions::Instantiate(locator, content.Load<Template>(path)->root());
        RunFrames();
        return root;
    }

    static Vec2 ScreenCenter(SceneObject& object) {
        const RectTransform& rectangle = RectTransform::Ensure(object);
        return Canvas::RootOf(object)->WorldToScreen(RectTransformUtils::GetWorldCenterPosition(rectangle));
    }

    static void ExpectNear(Vec2 actual, Vec2 expected, std::string_view what) {
        EXPECT_NEAR(actual.x, expected.x, 0.5) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.5) << what;
    }

    Corvantine::ServiceLocator locator;
    UITagManager tags;

private:
    int instantiated_ = 0;
};

TEST_F(UITagPathTest, AHandGoesFromItsStartToTheTaggedObjectOrElseToThePathsOwnPlace) {
    for (const std::string_view kind : {"UITagPath", "CurvedUITagPath"}) {
        const Ref<SceneObject> found = Instantiate(kind, "Coin");
        UITagPathBase& toCoin = *found->Find("Path")->GetComponent<UITagPathBase>();
        toCoin.Run();
        ExpectNear(ScreenCenter(*found->Find("Hand")), ScreenCenter(*found->Find("Start")), kind);
        RunFor(0.25);
        EXPECT_GT(glm::distance(ScreenCenter(*found->Find("Hand")), ScreenCenter(*found->Find("Coin"))), 50)
            << kind << ": it takes its time";
        // 0.25 and 0.3 seconds are 33 frames, just past the 30 that the duration of 0.5 takes.
        RunFor(0.3);
        ExpectNear(ScreenCenter(*found->Find("Hand")), ScreenCenter(*found->Find("Coin")), kind);

        const Ref<SceneObject> lost = Instantiate(kind, "Nowhere");
        lost->Find("Path")->GetComponent<UITagPathBase>()->Run();
        RunFor(0.6);
        ExpectNear(RectTransform::Ensure(*lost->Find("Hand")).anchoredPosition(), Vec2(50, 60), kind);

        // Both trees go before the next kind is tried, so that no leftover coin still carries the
        // tag.
        found->Destroy();
        lost->Destroy();
        RunFrames();
    }
}

} // namespace
