#pragma once

#include <array>
#include <optional>

#include "host/scene/Component.h"
#include "host/ui/Anchors.h"
#include "host/ui/Axis.h"

class Canvas;

/// Gives an object a rectangle that hangs on its parent's. The rectangle is always current, in inactive
/// objects and templates too. A parent that has none counts as a point.
///
/// The object's position is where the pivot is; it turns and scales about that point.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    RectTransform() = default;
    explicit RectTransform(const Anchors& anchors) : anchors_(anchors) {}

    /// The object's own rectangle. One that has none is given one that fills its parent.
    static RectTransform& Ensure(SceneObject& object);

    /// In the object's own space, where the pivot is at zero.
    const Rect& rect() const { return rect_; }
    Vec2 size() const { return rect_.size(); }

    /// Makes the rectangle that large with the anchors as they are.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);

    /// How much larger the rectangle is than the space between its anchors. Content calls it `size`.
    Vec2 relativeSize() const { return relativeSize_; }
    void SetRelativeSize(Vec2 size);

    /// From the anchors to the pivot: the transform's offset, and content's `position`.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    const Anchors& anchors() const { return anchors_; }
    void SetAnchors(const Anchors& anchors);

    /// Margins inside the anchors. They count only along an axis that stretches.
    const Insets& insets() const { return insets_; }
    void SetInsets(const Insets& insets);

    /// A fraction of the rectangle. Until it is set it is the middle, but a rectangle anchored to an edge
    /// hangs by that same edge of its own.
    Vec2 pivot() const;
    void SetPivot(Vec2 pivot);

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> worldCorners() const;
    Rect worldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Through the root canvas above; without one, the screen counts as the world.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    Ref<RectTransform> parentRect() const;

    void OnFieldsChanged() override;

private:
    friend class Canvas;

    void OnParentChanged() override;

    /// A root canvas takes its size from the screen, and ignores its anchors until given nothing here.
    void SetRootSize(std::optional<Vec2> size);

    void Refresh();
    void Place(const Rect& parent);
    Rect AnchoredArea(const Rect& parent) const;

    Anchors anchors_;
    Insets insets_;
    Vec2 relativeSize_{0, 0};
    std::optional<Vec2> pivot_;
    std::optional<Vec2> rootSize_;

    /// The size of the space between the anchors.
    Vec2 span_{0, 0};
    Rect rect_;
};
