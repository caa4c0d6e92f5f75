/*
 * Gives UI tests a canvas filled from YAML, with short ways to reach its components, bounds and
 * drawn quads, and matchers that forgive rounding. Show comes first, since the other helpers look
 * below the root that it spawns.
 */
#pragma once

#include "host/graphics/Stage.h"
#include "host/ui/canvas/Canvas.h"
#include "support/HostTest.h"

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) < 0.01f;
}

// The errors of both corners are added together and share the one tolerance.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("which spans {}, {}, {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

/// A host with one overlay canvas, whose units are the screen's pixels.
class UITest : public HostTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    using HostTest::HostTest;

    /// Makes the canvas, with that list of children.
    void Show(std::string_view children) {
        root = Spawn(fmt::format("components: {{Canvas: {{}}}}\nchildren:\n{}", children));
        RunFrames();
    }

    template <class T>
    T& Get(std::string_view path) const {
        // The path must lead to an object that has a T.
        return *root->Find(path)->GetComponent<T>();
    }

    Rect BoundsOf(std::string_view path) const { return Get<RectTransform>(path).worldBounds(); }

    const DrawList& NextFrameList() {
        RunFrames();
        return Stage::Get().lastFrame();
    }

    Ref<SceneObject> root;
};
