#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/graphics/text/TextStyle.h"

struct Glyph;

/// Where each character of a text stands in a box. It knows nothing of pixels, so a text breaks at the same
/// places in every window.
class TextLayout {
public:
    struct Character {
        /// Null for a blank.
        const Glyph* glyph = nullptr;

        /// On the baseline, from the box's lower-left corner.
        Vec2 pen{0, 0};

        // In ems: the character's own width, and the gap from it to the next on the same line.
        float width = 0;
        float gap = 0;
        bool mayStartLine = false;
        bool endsLine = false;
    };

    /// The characters from `begin` up to `end`, and their width in ems without the blanks at the end.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };

    /// Finds the glyphs and their widths. Everything else builds on this.
    void Shape(std::string_view text, const TextStyle& style);

    /// The box that the text fills at its full size when it may be `maxWidth` wide.
    Vec2 Measure(float maxWidth) const;

    /// Chooses the size, breaks the lines and places the characters.
    void Arrange(Vec2 box);

    const TextStyle& style() const { return style_; }

    /// One for each character of the text, line feeds included.
    std::span<const Character> characters() const { return characters_; }
    std::span<const Line> lines() const { return lines_; }

    /// The style's size, or what it has shrunk to.
    float size() const { return size_; }

    /// Around everything that is drawn, with a little to spare.
    const Rect& bounds() const { return bounds_; }

    /// The text leaves its box, or stays inside only by splitting a word.
    bool overflows() const { return overflows_; }
    bool hasMissingGlyph() const;

    /// The place on the baseline just before a character, or after the last one.
    Vec2 PenBefore(std::size_t index) const {
        return index < characters_.size() ? characters_[index].pen : endPen_;
    }

private:
    struct Extent {
        Vec2 ems{0, 0};
        bool splitsWord = false;
    };

    /// `width` is in ems.
    Line NextLine(std::size_t begin, float width) const;
    Extent Wrap(float width, std::vector<Line>* lines = nullptr) const;
    bool Fits(Vec2 box, float size) const;
    float ChooseSize(Vec2 box) const;
    void Place(Vec2 box, Vec2 extent);

    TextStyle style_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
    Vec2 endPen_{0, 0};
    Rect bounds_;
    float size_ = 0;
    bool overflows_ = false;
};
