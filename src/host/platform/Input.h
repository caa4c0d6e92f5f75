#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/core/Ambient.h"
#include "host/platform/InputSource.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// The pointers and keys as they stand for this frame. Positions are screen pixels, y up.
///
/// A press and its release never share a frame, however quick the tap, and a press is seen where it
/// happened: whatever would blur either is left for the next frame.
class Input : public Ambient<Input> {
public:
    static constexpr int MouseButtonCount = 3;

    /// Forgets the last frame's presses and releases.
    void BeginFrame();

    /// Takes a pointer, key or text event. False means that it must wait for the next frame, along with
    /// everything after it.
    bool Apply(const InputEvent& event);

    /// True while the pointer last used is a finger; a desktop may have a touch screen and a mouse.
    bool usesTouch() const { return usesTouch_; }

    /// The oldest first. A touch is listed for the last time in the frame in which it ends.
    std::span<const Touch> touches() const { return touches_; }

    Vec2 mousePosition() const { return mousePosition_; }
    bool WasMousePressed(int button) const { return buttons_.at(button).wasPressed; }
    bool IsMouseHeld(int button) const { return buttons_.at(button).isHeld; }
    bool WasMouseReleased(int button) const { return buttons_.at(button).wasReleased; }
    Vec2 scroll() const { return scroll_; }

    bool WasKeyPressed(Key key) const;

    /// This frame's `KeyDown` and `Text` events, in order, for a text field.
    std::span<const InputEvent> keystrokes() const { return keystrokes_; }

private:
    struct Button {
        bool wasPressed = false;
        bool isHeld = false;
        bool wasReleased = false;
    };

    bool ApplyMouse(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    void ReleaseAll();

    std::array<Button, MouseButtonCount> buttons_;
    Vec2 mousePosition_{-1, -1};
    Vec2 scroll_{0, 0};
    std::vector<Touch> touches_;
    std::vector<InputEvent> keystrokes_;
    bool usesTouch_ = false;

    /// A pointer went down or up this frame.
    bool hasEdge_ = false;
};
