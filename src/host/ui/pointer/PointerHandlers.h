#pragma once

#include "host/core/Math.h"
#include "host/core/Ref.h"

class SceneObject;

/// What the mouse or one finger did. Positions are screen pixels, y up.
struct PointerEvent {
    static constexpr int Mouse = -1;

    /// `Mouse`, or the finger's id.
    int pointerId = Mouse;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};

    /// The object of the topmost graphic under the pointer, if any.
    Ref<SceneObject> hit;
};

// A component hears of the pointer by implementing some of these. An event goes to the nearest object, from
// the hit upwards, that has an enabled handler of its kind, and there to every such handler.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerPress(const PointerEvent& event) = 0;

    /// The pointer that pressed here has let go, wherever it is, or has begun to drag something else.
    virtual void OnPointerRelease(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// The pointer was pressed and released on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}

    virtual void OnDragStart(const PointerEvent&) {}

    /// Every frame of the drag, its first and last included, whether or not the pointer has moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// `notches.y` is positive when the wheel turns away from the player.
    virtual void OnWheel(Vec2 notches) = 0;
};
