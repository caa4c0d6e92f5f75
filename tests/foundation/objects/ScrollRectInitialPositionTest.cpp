#include "foundation/RegisterTypes.h"
#include "foundation/objects/ScrollRectInitialPosition.h"
#include "host/ui/RectTransform.h"
#include "support/HostTest.h"

namespace {

class ScrollRectInitialPositionTest : public HostTest {
protected:
    ScrollRectInitialPositionTest() : HostTest(RegisterFoundationTypes) {}

    /// A view 400 across on content that its layout makes 1000 by 1000, hanging from the view's upper left
    /// corner; so the content can move by 600 each way.
    Ref<RectTransform> ShowList(Vec2 initial) {
        const Ref<SceneObject> root = Spawn(fmt::format(R"(
components: {{Canvas: {{}}}}
children:
  - name: List
    components:
      RectTransform: {{size: 400}}
      Mask: {{}}
      ScrollView: {{content: Content, horizontal: true, vertical: true}}
      ScrollRectInitialPosition: {{initialNormalizedPosition: [{}, {}]}}
    children:
      - name: Content
        components:
          RectTransform: {{anchor: TopLeft}}
          ColumnLayout: {{}}
          FitToContent: {{width: true, height: true}}
        children: [{{name: Page, components: {{RectTransform: {{size: [1000, 1000]}}, Image: {{}}}}}}]
)",
                                                        initial.x, initial.y));
        return root->Find("List/Content")->GetComponent<RectTransform>();
    }
};

// The content is laid out only later in the first frame, so the position must not be taken from its size
// before that.
TEST_F(ScrollRectInitialPositionTest, TheViewStartsWhereItIsToldAndStaysThere) {
    struct Case {
        Vec2 initial, contentPosition;
    };
    for (const Case& c : {Case{{0, 1}, {0, 0}}, Case{{0, 0}, {0, 600}}, Case{{1, 1}, {-600, 0}},
                          Case{{0.25f, 0.75f}, {-150, 150}}}) {
        const Ref<RectTransform> content = ShowList(c.initial);
        RunFrames();
        EXPECT_EQ(content->size(), Vec2(1000, 1000));
        EXPECT_EQ(content->anchoredPosition(), c.contentPosition) << c.initial.x << ", " << c.initial.y;
        RunFor(1);
        EXPECT_EQ(content->anchoredPosition(), c.contentPosition) << c.initial.x << ", " << c.initial.y;
        content->object().parent()->parent()->DestroyImmediately();
    }
}

} // namespace
