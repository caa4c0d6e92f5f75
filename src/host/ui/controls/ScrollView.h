#pragma once

#include <optional>

#include "host/core/Enum.h"
#include "host/ui/UIComponent.h"
#include "host/ui/pointer/PointerHandlers.h"

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
ENUM_NAMES(ScrollMovement, Elastic, Clamped, Unrestricted)

/// Moves its content under a viewport, by drag and by wheel. It does not clip: the viewport has a `Mask` for
/// that. Content that is smaller than the viewport rests where its pivot says.
class ScrollView final : public UIComponent, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;

    /// The content glides on after a flick.
    bool inertia = true;

    /// A child of the viewport.
    Ref<RectTransform> content;

    /// The view's own rectangle unless content names another.
    RectTransform& viewport() const { return viewport_ ? *viewport_ : rectTransform(); }

    /// (0, 0) shows the content's lower left corner, and (1, 1) its upper right. Both bring the layout up to
    /// date first.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnGrab(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    void Check() const override;

private:
    struct Drag {
        int pointerId;

        /// From the pointer to the content's anchored position, as if nothing resisted.
        Vec2 grip;
    };

    void OnDisable() override;
    void OnUpdate() override;

    /// 1 along an axis that scrolls, else 0.
    Vec2 axes() const { return Vec2(horizontal, vertical); }

    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Limits() const;

    /// How far that anchored position is beyond the limits.
    Vec2 Overshoot(Vec2 position) const;
    void MoveTo(Vec2 position);

    Ref<RectTransform> viewport_;

    /// Canvas units to a notch of the wheel.
    float wheelStep_ = 120;

    std::optional<Drag> drag_;
    Vec2 velocity_{0, 0};
};
