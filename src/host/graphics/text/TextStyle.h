#pragma once

#include <optional>

#include "host/core/Describe.h"
#include "host/core/Enum.h"
#include "host/core/Math.h"

enum class TextAlignment { Left, Center, Right };
ENUM_NAMES(TextAlignment, Left, Center, Right)

enum class TextVerticalAlignment { Top, Middle, Bottom };
ENUM_NAMES(TextVerticalAlignment, Top, Middle, Bottom)

/// How a text is set and painted. The two sizes are in the object's units; every other length is a fraction
/// of the size, so that a style keeps its look when it shrinks.
struct TextStyle {
    static void Describe(TypeBuilder<TextStyle>& type);

    /// Throws when a length is out of range.
    void Check() const;

    float outlineThickness() const { return outlineColor ? outlineWidth : 0; }

    bool operator==(const TextStyle&) const = default;

    float size = 48;

    /// When given, a text that does not fit its box shrinks, as far as this.
    std::optional<float> minSize;
    bool wraps = true;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;

    /// From one baseline to the next.
    float lineSpacing = 1.35f;

    /// Added to each side of the font's strokes.
    float weight = 0.025f;

    /// When given, the face runs from its own colour at the top of each line to this one at the bottom.
    std::optional<Color> bottomColor;

    /// When given, the text has a round outline, and its letters stand a little further apart.
    std::optional<Color> outlineColor;
    float outlineWidth = 0.12f;

    /// How far the shadow lies below the text. Unless it has a colour of its own it is the outline's lip,
    /// and a text with neither colour has none.
    float shadowDrop = 0.08f;
    std::optional<Color> shadowColor;
};
