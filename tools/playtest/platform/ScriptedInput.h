#pragma once

#include <deque>

#include "host/platform/InputSource.h"

/// Events that wait for the next frames to read them. Positions are screen pixels, y up.
class ScriptedInput final : public InputSource {
public:
    void Push(InputEvent event) { events_.push_back(std::move(event)); }

    // The mouse's left button, which is the finger.
    void Press(Vec2 position) { Push({InputEvent::Kind::MouseDown, position}); }
    void Move(Vec2 position) { Push({InputEvent::Kind::MouseMove, position}); }
    void Release(Vec2 position) { Push({InputEvent::Kind::MouseUp, position}); }

    void PressKey(Key key) { Push({.kind = InputEvent::Kind::KeyDown, .key = key}); }
    void Type(std::string text) { Push({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

    std::optional<InputEvent> Poll() override {
        if (events_.empty()) return std::nullopt;
        InputEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

private:
    std::deque<InputEvent> events_;
};
