#include "host/platform/Input.h"

#include <algorithm>

using Kind = InputEvent::Kind;

void Input::BeginFrame() {
    for (Button& button : buttons_) button.wasPressed = button.wasReleased = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase >= TouchPhase::Ended; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    scroll_ = {0, 0};
    keystrokes_.clear();
    hasEdge_ = false;
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp: return !hasEdge_ && ApplyMouse(event);
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: return !hasEdge_ && ApplyTouch(event);
        case Kind::PointerLost:
            if (hasEdge_) return false;
            ReleaseAll();
            return true;
        // No frame runs after a pause, so a release must have one of its own first.
        case Kind::Pause: return !hasEdge_;
        case Kind::Scroll: scroll_ += event.position; return true;
        case Kind::KeyDown:
        case Kind::Text: keystrokes_.push_back(event); return true;
        default: return true;
    }
}

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::any_of(keystrokes_, [key](const InputEvent& event) {
        return event.kind == Kind::KeyDown && event.key == key;
    });
}

bool Input::ApplyMouse(const InputEvent& event) {
    // The mouse does not take over from a finger that is down.
    if (!touches_.empty()) return true;
    usesTouch_ = false;
    mousePosition_ = event.position;
    if (event.kind == Kind::MouseMove || event.id < 0 || event.id >= MouseButtonCount) return true;

    Button& button = buttons_.at(event.id);
    const bool isDown = event.kind == Kind::MouseDown;
    if (button.isHeld == isDown) return true;
    button = {.wasPressed = isDown, .isHeld = isDown, .wasReleased = !isDown};
    hasEdge_ = true;
    return true;
}

bool Input::ApplyTouch(const InputEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::fingerId);
    if (touch != touches_.end()) {
        touch->position = event.position;
        hasEdge_ = event.kind == Kind::TouchUp;
        touch->phase = hasEdge_ ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (event.kind == Kind::TouchDown && std::ranges::none_of(buttons_, &Button::isHeld)) {
        touches_.push_back({event.id, event.position, TouchPhase::Began});
        usesTouch_ = hasEdge_ = true;
    }
    return true;
}

void Input::ReleaseAll() {
    for (Button& button : buttons_) button = {.wasReleased = button.isHeld};
    for (Touch& touch : touches_) touch.phase = TouchPhase::Ended;
    hasEdge_ = true;
}
