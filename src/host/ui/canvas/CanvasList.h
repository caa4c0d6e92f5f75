#pragma once

#include <vector>

#include "host/core/Math.h"
#include "host/core/Ref.h"

class Canvas;
class CanvasFilter;
class DrawList;
class Graphic;
class Mask;
class SceneObject;
enum class MaskSide;

/// The graphics of one canvas in drawing order, with the filters and masks above each, so that a frame need
/// not search the hierarchy.
class CanvasList {
public:
    void Rebuild(Canvas& canvas);
    void Draw(DrawList& list, const Affine& worldToScreen);

    /// Appends the objects at that point, front first, until `hits` holds `limit` of them.
    void FindHits(Vec2 worldPoint, std::size_t limit, std::vector<Ref<SceneObject>>& hits);

    /// Whether the graphic is in the list, not faded out, and not masked away at that point.
    bool Shows(const Graphic& graphic, Vec2 worldPoint);

private:
    static constexpr int None = -1;

    /// What some filters come to together.
    struct Effect {
        Color tint;
        bool allowsHits = true;

        Effect Through(const CanvasFilter* filter) const;
    };

    // These two form trees. `outer` is an index into the same list, and always a lower one.
    struct FilterNode {
        Ref<CanvasFilter> filter;
        int outer;
        Effect effect;
    };
    struct MaskNode {
        Ref<Mask> mask;
        Ref<Graphic> shape;
        MaskSide side;
        int outer;
    };

    struct Item {
        Ref<Graphic> graphic;

        /// The mask on the graphic's own object.
        Ref<Mask> ownMask;
        int filter;

        /// The node for the inside of the nearest mask above. The one for its outside comes next.
        int mask;
    };

    void Collect(const SceneObject& object, int filter, int mask);
    void RefreshEffects();

    static int MaskOf(const Item& item);
    bool PassesMasks(int mask, Vec2 worldPoint) const;

    /// Pops and pushes masks until that one is the innermost.
    void EnterMask(int mask, DrawList& list, const Affine& worldToScreen);
    static void Push(const MaskNode& node, DrawList& list, const Affine& worldToScreen);

    Canvas* canvas_ = nullptr;
    std::vector<Item> items_;

    /// The first stands for whatever is above the canvas.
    std::vector<FilterNode> filters_;
    std::vector<MaskNode> masks_;
    int enteredMask_ = None;
};
