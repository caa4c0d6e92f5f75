#pragma once

#include <limits>
#include <optional>
#include <string>

#include "host/graphics/text/TextLayout.h"
#include "host/graphics/text/TextPainter.h"

/// What every component that shows a text has: `Label` on a canvas, `WorldText` in the world. Code that
/// works with either asks its object for a `TextBlock`.
class TextBlock {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    static void Describe(TypeBuilder<TextBlock>& type);

    virtual ~TextBlock() = default;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);

    /// Blanks count too. This is the length that the visible limit runs up to.
    int characterCount() const;

    /// Only this many characters are drawn, each where it stands in the whole text. A new text keeps the
    /// limit.
    int visibleCharacterLimit() const { return visibleCharacterLimit_; }
    void SetVisibleCharacterLimit(int limit);

    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// The text as it stands in its box now, which also tells whether it overflows or lacks a glyph.
    const TextLayout& layout() const;

    /// What the text is laid out in, in the object's own space.
    virtual Rect textBox() const = 0;

protected:
    /// The box that the text would fill at its full size if it might be `maxWidth` wide.
    Vec2 MeasureText(float maxWidth = std::numeric_limits<float>::infinity()) const;

    void DrawText(DrawList& list, const Affine& localToScreen, Color color);

    /// Whether the last `DrawText` would come out the same again, all else being equal.
    bool isTextSettled() const { return painter_.isSettled(); }

    /// To be called when described fields have been written.
    void RefreshText();

    /// The text or its style is no longer what it was.
    virtual void OnTextChanged() {}

    /// Fewer or more of the characters are to be drawn.
    virtual void OnVisibleCharactersChanged() {}

private:
    void Shape() const;

    std::string text_;
    TextStyle style_;
    int visibleCharacterLimit_ = AllCharacters;

    mutable TextLayout layout_;
    mutable TextPainter painter_;

    // What the layout was shaped from, and arranged in; each is empty while that step is due.
    mutable std::optional<std::string> shapedText_;
    mutable std::optional<Vec2> arrangedBox_;
};
