/*
 * Rows, columns, grids and fitters are given children of known sizes, and the resulting rectangles
 * are compared with figures worked out by hand. Further tests change one thing at a time and check
 * that the layout follows by the next reading, that it rests when nothing changes, and that it can
 * be run without a frame. Widths are settled before heights, since a height may depend on the
 * width an element was given.
 */
#include "host/ui/UIComponent.h"
#include "host/ui/UITest.h"
#include "host/ui/layout/Layout.h"
#include "host/ui/layout/LayoutElement.h"

namespace {

/// Wraps as text does: the narrower, the taller.
class Paragraph final : public UIComponent, public ILayoutElement {
public:
    // The height is read from the current width, so it is right only once the width has been
    // assigned: a width of 100 gives 10000 / 100 = 100. Calls are counted to show whether layout
    // work is going on at all.
    std::optional<float> PreferredSize(Axis axis) const override {
        ++timesAsked;
        return axis == AxisX ? 1000 : 10000 / rectTransform().size().x;
    }

    mutable int timesAsked = 0;
};

class LayoutTest : public UITest {
protected:
    /// A 600 by 200 group in the screen's corner, holding A (100 by 40), B (200 by 80) and C (50 by 50).
    void ShowGroup(std::string_view components, std::string_view onB = "") {
        // Both texts go inside the braces of a components map, next to the RectTransform, so each
        // must be written as further entries of that map.
        Show(fmt::format(R"(
- name: G
  components: {{RectTransform: {{anchor: BottomLeft, size: [600, 200]}}, {}}}
  children:
    - {{name: A, components: {{RectTransform: {{size: [100, 40]}}}}}}
    - {{name: B, components: {{RectTransform: {{anchor: TopRight, size: [200, 80]}}, {}}}}}
    - {{name: C, components: {{RectTransform: {{size: 50, pivot: 0}}}}}}
)",
                         components, onB));
    }
};

} // namespace

TEST_F(LayoutTest, GroupsPlaceAndSizeTheirChildren) {
    struct Case {
        std::string_view group, onB;
        Rect b, c;
    };
    // B and C have different anchors and pivots of their own, yet the groups place them by their
    // edges. Only with ignoreLayout does B go back to its own top right anchor, and C then follows
    // A directly, at 100.
    for (const Case& c : {
             // Without an alignment the children are centred: 100 + 200 + 50 plus two gaps of 25
             // is 400, so the row starts at 100 and B at 225. With flex, B takes what is left, 600
             // - 100 - 50 - 20 = 430. With a width of 900 it has to shrink instead, to 450. In the
             // grid, two cells and a gap fill 290 + 20 + 290 = 600, so C begins a second row and
             // is centred there, at (600 - 290) / 2 = 155.
             Case{"RowLayout: {spacing: 25}", "", {{225, 60}, {425, 140}}, {{450, 75}, {500, 125}}},
             Case{"RowLayout: {alignment: TopLeft, padding: [10, 0, 0, 20]}",
                  "",
                  {{110, 100}, {310, 180}},
                  {{310, 130}, {360, 180}}},
             Case{"ColumnLayout: {alignment: BottomRight, spacing: 5}",
                  "",
                  {{400, 55}, {600, 135}},
                  {{550, 0}, {600, 50}}},
             Case{"ColumnLayout: {alignment: Top, controlsWidth: true, controlsHeight: true}",
                  "LayoutElement: {height: 10}",
                  {{0, 150}, {600, 160}},
                  {{0, 100}, {600, 150}}},
             Case{"RowLayout: {spacing: 10}",
                  "LayoutElement: {flex: 1}",
                  {{110, 60}, {540, 140}},
                  {{550, 75}, {600, 125}}},
             Case{"RowLayout: {}",
                  "LayoutElement: {flex: 1, width: 900}",
                  {{100, 60}, {550, 140}},
                  {{550, 75}, {600, 125}}},
             Case{"RowLayout: {alignment: Left}",
                  "LayoutElement: {ignoreLayout: true}",
                  {{400, 120}, {600, 200}},
                  {{100, 75}, {150, 125}}},
             Case{"GridLayout: {cellSize: [290, 60], spacing: [20, 10], alignment: Top}",
                  "",
                  {{310, 140}, {600, 200}},
                  {{155, 70}, {445, 130}}},
             Case{"GridLayout: {cellSize: 50, columns: 1}, FitToContent: {width: true, height: true}",
                  "",
                  {{0, 50}, {50, 100}},
                  {{0, 0}, {50, 50}}},
         }) {
        // Names the case in the message when one of the checks below fails.
        SCOPED_TRACE(fmt::format("{} {}", c.group, c.onB));
        ShowGroup(c.group, c.onB);
        EXPECT_THAT(BoundsOf("G/B"), Spans(c.b.min.x, c.b.min.y, c.b.max.x, c.b.max.y));
        EXPECT_THAT(BoundsOf("G/C"), Spans(c.c.min.x, c.c.min.y, c.c.max.x, c.c.max.y));
    }
}

TEST_F(LayoutTest, EveryKindOfChangeShowsInTheSameFrame) {
    ShowGroup("RowLayout: {spacing: 10}, FitToContent: {width: true}", "LayoutElement: {}");
    const auto nextWidth = [&] {
        RunFrames();
        return BoundsOf("G").width();
    };
    // 100 + 200 + 50 plus two gaps of 10. Every later figure follows from the one before: A grows
    // by 30, then B goes with its gap (130 + 50 + 10), then C, and the copy adds 130 + 10.
    EXPECT_EQ(nextWidth(), 370);
    Get<RectTransform>("G/A").SetSize(AxisX, 130);
    EXPECT_EQ(nextWidth(), 400);
    Get<LayoutElement>("G/B").SetIgnoreLayout(true);
    EXPECT_EQ(nextWidth(), 190);
    root->Find("G/C")->SetActive(false);
    EXPECT_EQ(nextWidth(), 130);
    const Ref<SceneObject> copy = root->Find("G/A")->Clone(root->Find("G"));
    EXPECT_EQ(nextWidth(), 270);
    copy->Destroy();
    EXPECT_EQ(nextWidth(), 130);
}

TEST_F(LayoutTest, AFitterGrowsWithItsContentButNeverBelowItsLeastSize) {
    ShowGroup("RowLayout: {spacing: 10}, FitToContent: {width: true, least: [500, 0]}", "");
    RunFrames();
    // The content needs only 370, so the least width of 500 holds. With A at 300 it needs 570 and
    // the limit no longer matters.
    EXPECT_EQ(BoundsOf("G").width(), 500);
    Get<RectTransform>("G/A").SetSize(AxisX, 300);
    RunFrames();
    EXPECT_EQ(BoundsOf("G").width(), 570);
}

TEST_F(LayoutTest, AHeightThatDependsOnAWidthReachesTheOutermostFitterAndThenRests) {
    Show(R"(
- name: Panel
  components:
    RectTransform: {size: [240, 0]}
    ColumnLayout: {padding: 20, controlsWidth: true, controlsHeight: true}
    FitToContent: {height: true}
  children:
    - name: Row
      components: {RowLayout: {controlsHeight: true}}
      children:
        - {name: Icon, components: {RectTransform: {size: 100}}}
        - {name: Text, components: {LayoutElement: {flex: 1}}}
    - name: Backdrop
      components: {LayoutElement: {ignoreLayout: true}}
      children:
        - name: Badges
          components: {ColumnLayout: {alignment: Bottom}}
          children: [{name: Badge, components: {RectTransform: {size: 10}}}]
)");
    const Ref<Paragraph> text = root->Find("Panel/Row/Text")->AddComponent<Paragraph>();
    // Paragraph has no code of its own that reports a change, so the layout is told by hand that
    // the text now has a size.
    Layout::Invalidate(text->object());
    RunFrames();
    // The padding leaves 240 - 40 = 200 for the row, the icon takes 100 and the text gets the
    // other 100, which makes it 100 tall. The panel is then 100 + 40 = 140 high, centred on 960.
    EXPECT_THAT(BoundsOf("Panel"), Spans(420, 890, 660, 1030));
    EXPECT_THAT(BoundsOf("Panel/Row/Text"), Spans(540, 910, 640, 1010));
    // Backdrop takes no part in the column but stretches with the panel, so the badge sits on the
    // bottom edge at 890 only if its group is laid out after the panel has its final height.
    EXPECT_THAT(BoundsOf("Panel/Backdrop/Badges/Badge"), Spans(535, 890, 545, 900));

    text->timesAsked = 0;
    RunFrames(3);
    // With nothing changed, further frames must not even ask for sizes.
    EXPECT_EQ(text->timesAsked, 0);
}

TEST_F(LayoutTest, CanBeForcedForEverythingOrForOneInactiveObject) {
    ShowGroup("RowLayout: {}, FitToContent: {width: true}");
    Get<RectTransform>("G/A").SetSize(AxisX, 150);
    // Settles pending layouts without a frame: 150 + 200 + 50 = 400.
    Layout::Update();
    EXPECT_EQ(BoundsOf("G").width(), 400);

    root->SetActive(false);
    Get<RectTransform>("G/A").SetSize(AxisX, 250);
    // An inactive tree is laid out when it is named explicitly, here to 250 + 200 + 50 = 500.
    Layout::Rebuild(*root);
    EXPECT_EQ(BoundsOf("G").width(), 500);
}
