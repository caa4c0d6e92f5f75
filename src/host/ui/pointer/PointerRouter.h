#pragma once

#include <vector>

#include "host/core/Ambient.h"
#include "host/ui/pointer/PointerHandlers.h"

/// Turns the mouse's left button and the fingers into presses, clicks and drags on the UI. Handlers may
/// destroy anything or load a scene; what they throw is logged.
class PointerRouter : public Ambient<PointerRouter> {
public:
    /// Whether a graphic is under that pointer. From the frame of a press to that of its release, the
    /// answer is the one from before any handler ran.
    bool IsOverUI(int pointerId = PointerEvent::Mouse) const;

    /// The object that a click on `hit` would go to.
    static Ref<SceneObject> FindClickHandler(Ref<SceneObject> hit);

    /// Calls the enabled click handlers of that very object.
    static void DeliverClick(Ref<SceneObject> object, const PointerEvent& event);

    /// The host calls this at the start of each frame.
    void Update();

private:
    struct Pointer {
        int id() const { return event.pointerId; }

        PointerEvent event;
        bool isOverUI = false;
        bool isDown = false;
        bool isDragging = false;

        // Whom the present press belongs to.
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
    };

    Pointer& Locate(int pointerId, Vec2 position);

    /// `isHeld` can end without `wasReleased`, when the release came while the app was paused.
    static void Route(Pointer& pointer, bool wasPressed, bool isHeld, bool wasReleased);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Cancel(Pointer& pointer);

    /// Those in use this frame.
    std::vector<Pointer> pointers_;
};
