/*
 * Rectangles are described in content by anchor, size, insets and pivot, and the tests compare
 * their world bounds with figures derived from a parent of 1080 by 1920. They also cover resizing,
 * changing parents, and rotation and scale, reading the results directly without running frames in
 * between.
 */
#include "host/core/DataNode.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UITest.h"

using Rectangles = UITest;

TEST_F(Rectangles, HangOnTheirParentAsContentSays) {
    struct Case {
        std::string_view fields;
        Rect expected;
    };
    // Each box is also moved by (10, -20). A named anchor sets the pivot as well: at TopRight the
    // right edge is 1080 + 10 = 1090. Insets run left, bottom, right, top, so Stretch begins at 0
    // + 1 + 10 = 11 and ends at 1080 - 3 + 10 = 1087. Along a stretched axis size is relative: in
    // the last case the anchors span 540, and -40 leaves 500, from 30 to 530.
    for (const Case& c : {
             Case{"size: [200, 100]", {{450, 890}, {650, 990}}},
             Case{"anchor: TopRight, size: [200, 100]", {{890, 1800}, {1090, 1900}}},
             Case{"anchor: Top, size: [200, 100], pivot: [0, 0]", {{550, 1900}, {750, 2000}}},
             Case{"anchor: Stretch, insets: [1, 2, 3, 4]", {{11, -18}, {1087, 1896}}},
             Case{"anchor: BottomEdge, size: [0, 100], insets: 40", {{50, -20}, {1050, 80}}},
             Case{"anchor: [0, 0.25, 0.5, 0.5], size: [-40, 0]", {{30, 460}, {530, 940}}},
         }) {
        Show(fmt::format("- {{name: Box, position: [10, -20], components: {{RectTransform: {{{}}}}}}}",
                         c.fields));
        EXPECT_THAT(BoundsOf("Box"),
                    Spans(c.expected.min.x, c.expected.min.y, c.expected.max.x, c.expected.max.y))
            << c.fields;
    }
}

TEST_F(Rectangles, AnUnknownAnchorIsAMistakeThatListsTheNames) {
    // The mistake has to surface from Spawn itself, with the accepted names in its message.
    EXPECT_THAT([&] { Spawn("components: {RectTransform: {anchor: Middle}}"); },
                testing::ThrowsMessage<ContentException>(testing::HasSubstr("TopLeft, Top, TopRight")));
}

TEST_F(Rectangles, FollowAResizeOrANewParentAtOnceEvenWhileInactive) {
    Show(R"(
- name: Panel
  components: {RectTransform: {size: [400, 200]}}
  children:
    - name: Strip
      active: false
      components: {RectTransform: {anchor: TopEdge, size: [0, 50]}}
      children: [{name: Pin, components: {RectTransform: {anchor: Right, size: 10}}}]
)");
    // The panel now spans 240 to 840 and 760 to 1160. The strip follows its top edge and the pin
    // the strip's right end, even though the strip is inactive.
    Get<RectTransform>("Panel").SetSize({600, 400});
    EXPECT_THAT(BoundsOf("Panel/Strip/Pin"), Spans(830, 1130, 840, 1140));

    root->Find("Panel/Strip")->SetParent(root, Keep::LocalPlacement);
    EXPECT_THAT(BoundsOf("Strip/Pin"), Spans(1070, 1890, 1080, 1900));

    RectTransform& strip = Get<RectTransform>("Strip");
    strip.SetSize({1000, 80});
    EXPECT_THAT(strip.size(), IsAt(Vec2(1000, 80)));
    // SetSize takes the actual size, while the relative one is measured against the anchors: 1000
    // - 1080 = -80 across, and plain 80 in height, where the strip does not stretch.
    EXPECT_THAT(strip.relativeSize(), IsAt(Vec2(-80, 80)));
}

TEST_F(Rectangles, TurnAndScaleAboutThePivot) {
    Show("- {name: Box, rotation: 90, scale: 2, components: {RectTransform: {size: [100, 20], pivot: 0}}}");
    const RectTransform& box = Get<RectTransform>("Box");
    // Corners run from the pivot through local (0, 20), (100, 20) and (100, 0). A quarter turn
    // takes (x, y) to (-y, x), and the scale doubles it, so (0, 20) lands 40 to the left of
    // Middle.
    EXPECT_THAT(box.worldCorners(), testing::ElementsAre(IsAt(Middle), IsAt(Vec2(500, 960)),
                                                         IsAt(Vec2(500, 1160)), IsAt(Vec2(540, 1160))));
    // The way back: the offset (-20, 100) halved and turned back is (50, 10), the centre of the
    // box.
    EXPECT_THAT(box.ScreenToLocal({520, 1060}), IsAt(Vec2(50, 10)));
    EXPECT_TRUE(box.ContainsWorldPoint({520, 1060}));

    // A scale of zero cannot be inverted, so the test for a point has to answer false instead of
    // dividing by it.
    box.transform().SetLocalScale({0, 0});
    EXPECT_FALSE(box.ContainsWorldPoint({520, 1060}));
}
