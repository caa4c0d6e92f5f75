#pragma once

#include <optional>
#include <string>

#include "host/core/Math.h"

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Home, End };

/// One thing that the player or the system did.
struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        /// The window lost the pointer; whatever is held counts as released.
        PointerLost,
        KeyDown,
        Text,
        Pause,
        Resume,
        LowMemory,
        Quit,
    };

    Kind kind = Kind::MouseMove;

    /// In screen pixels, y up; beyond the screen when the pointer is. For `Scroll`, the notches turned.
    Vec2 position{0, 0};

    /// The mouse button (0 left, 1 right, 2 middle), or a number that tells this finger from the others.
    int id = 0;
    Key key = Key::Back;

    /// What was typed, in UTF-8.
    std::string text;
};

class InputSource {
public:
    virtual ~InputSource() = default;

    /// The oldest event not yet taken. Never blocks.
    virtual std::optional<InputEvent> Poll() = 0;
};
