#include "foundation/RegisterTypes.h"
#include "foundation/objects/RectTransformUtils.h"
#include "host/ui/canvas/Canvas.h"
#include "support/HostTest.h"

using namespace RectTransformUtils;

namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) < 0.01f;
}

/// A card 200 by 100 whose pivot is 100 right of and 50 above the lower left corner of a screen-sized canvas.
class RectTransformUtilsTest : public HostTest {
protected:
    RectTransformUtilsTest() : HostTest(RegisterFoundationTypes) {}

    RectTransform& ShowCard(std::string_view canvas, std::string_view card) {
        LoadScene(fmt::format("Scene{}", ++sceneCount_), fmt::format(R"(
objects:
  - {{name: Eye, position: [30, -20], components: {{Camera: {{orthographicSize: 6}}}}}}
  - name: Canvas
    components: {{Canvas: {{{}}}}}
    children:
      - name: Card
        position: [100, 50]
        {}
        components: {{RectTransform: {{anchor: BottomLeft, size: [200, 100], pivot: [0, 0]}}}}
)",
                                                                     canvas, card));
        RunFrames();
        return *World::Get().activeScene().FindObject("Canvas/Card")->GetComponent<RectTransform>();
    }

    int sceneCount_ = 0;
};

// On an overlay the world is the screen's pixels.
TEST_F(RectTransformUtilsTest, ThePivotAndTheCentreAreFoundInTheWorld) {
    struct Case {
        std::string_view card;
        Vec2 pivot, center;
    };
    for (const Case& c : {Case{"", {100, 50}, {200, 100}}, Case{"scale: [2, 3]", {100, 50}, {300, 200}},
                          Case{"rotation: 90", {100, 50}, {50, 150}}}) {
        const RectTransform& card = ShowCard("", c.card);
        EXPECT_THAT(GetAnchoredWorldPosition(card), IsAt(c.pivot)) << c.card;
        EXPECT_THAT(GetWorldCenterPosition(card), IsAt(c.center)) << c.card;
    }
}

// The same point comes out as an anchored position on a camera's canvas, and as a point in the card's own
// space on an overlay.
TEST_F(RectTransformUtilsTest, AWorldPointBecomesAnAnchoredPositionOnlyOnACamerasCanvas) {
    struct Case {
        std::string_view canvas;
        Vec2 atPivot, atCenter;
    };
    for (const Case& c :
         {Case{"", {0, 0}, {100, 50}}, Case{"mode: Camera, camera: Eye", {100, 50}, {200, 100}}}) {
        const RectTransform& card = ShowCard(c.canvas, "scale: [2, 2]");
        EXPECT_THAT(WorldToAnchorPosition(card, GetAnchoredWorldPosition(card)), IsAt(c.atPivot)) << c.canvas;
        EXPECT_THAT(WorldToAnchorPosition(card, GetWorldCenterPosition(card)), IsAt(c.atCenter)) << c.canvas;
    }
}

TEST_F(RectTransformUtilsTest, AViewportPointIsMeasuredFromTheMiddleOfTheCanvas) {
    const Canvas& canvas = *ShowCard("", "").object().parent()->GetComponent<Canvas>();
    ASSERT_EQ(canvas.rectTransform().size(), Vec2(1080, 1920));
    struct Case {
        Vec2 viewport, expected;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0}}, Case{{1, 0}, {540, -960}},
                          Case{{0.25f, 0.75f}, {-270, 480}}, Case{{-1, 2}, {-1620, 2880}}}) {
        EXPECT_THAT(CanvasExtensions::ViewportToCanvasPosition(canvas, c.viewport), IsAt(c.expected));
    }
}

} // namespace
