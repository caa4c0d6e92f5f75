/*
 * Turns a string into characters with widths in ems, breaks them into lines and gives each a
 * position in a box. Shape fills the character list; Arrange then picks a size, stores the lines
 * and sets the pens, so it has to run again after Shape. Wrap is the shared core: it calls
 * NextLine until the text is used up, whether or not the lines are kept, so Measure, Fits and
 * Arrange break a text by the same rules.
 */
#include "host/graphics/text/TextLayout.h"

#include <limits>

#include "host/core/Unicode.h"
#include "host/graphics/text/Fonts.h"
#include "host/graphics/text/LineBreaks.h"

namespace {

// All in ems.

/// The height of a single line. The capitals stand in its middle.
constexpr float LineHeight = 1.2f;

/// How far accents and tails may reach out of a line.
constexpr float Overhang = 0.2f;

/// Lets a text fit the box that was measured for it, whatever rounding has happened since.
constexpr float Slack = 0.002f;

float LetterSpacing(const TextStyle& style) {
    return style.weight * 0.5f + style.outlineThickness() * 0.15f;
}

// A tab is as wide as a space. A line feed and the other control characters get no width, and so
// no gap in Shape either.
float BlankWidth(char32_t character, const TextStyle& style) {
    const bool isSpace = character == '\t' || (character >= ' ' && Unicode::IsWhiteSpace(character));
    if (!isSpace) return 0;
    // The outlines on either side would close the gap.
    constexpr char32_t IdeographicSpace = 0x3000;
    return character == IdeographicSpace ? 1 : Fonts::Get().GlyphOf(' ').advance + style.outlineThickness();
}

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    style_ = style;
    characters_.clear();
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = Unicode::DecodeNext(text, offset);
        const Glyph* const glyph = IsBlank(code) ? nullptr : &Fonts::Get().GlyphOf(code);
        // Kerning goes into the gap, not the width, so it moves the next glyph without widening a
        // line that ends here. A blank between two glyphs rules it out.
        if (glyph && !characters_.empty() && characters_.back().glyph)
            characters_.back().gap += Fonts::Kerning(*characters_.back().glyph, *glyph);
        const float width = glyph ? glyph->advance : BlankWidth(code, style);
        characters_.push_back({.glyph = glyph,
                               .width = width,
                               .gap = width > 0 ? LetterSpacing(style) : 0,
                               .mayStartLine = CanBreakBetween(previous, code),
                               .endsLine = code == '\n'});
        previous = code;
    }
}

Vec2 TextLayout::Measure(float maxWidth) const {
    return characters_.empty() ? Vec2(0) : Wrap(maxWidth / style_.size).ems * style_.size;
}

void TextLayout::Arrange(Vec2 box) {
    size_ = ChooseSize(box);
    overflows_ = !characters_.empty() && !Fits(box, size_);
    lines_.clear();
    Place(box, Wrap(box.x / size_, &lines_).ems * size_);
}

bool TextLayout::hasMissingGlyph() const {
    return std::ranges::any_of(characters_,
                               [](const Character& c) { return c.glyph && c.glyph->isMissing(); });
}

TextLayout::Line TextLayout::NextLine(std::size_t begin, float width) const {
    Line line{begin, begin};
    std::optional<Line> wholeWords;
    float pen = 0;
    while (line.end < characters_.size()) {
        const Character& character = characters_[line.end];
        // Until a line has a glyph of some width, nothing is refused and no break is remembered.
        // So a line takes at least one such glyph however narrow the room, and Wrap gets to the
        // end.
        const bool hasInk = line.width > 0;
        if (character.mayStartLine && hasInk) wholeWords = line;
        if (character.glyph) {
            // Take a room of 5, widths of 1, no gaps and a break allowed after the space: "aaa
            // bbb" has its second b at pen 5, and 6 is too much, so the line falls back to the
            // first four characters, 3 wide.
            if (hasInk && pen + character.width > width) return wholeWords.value_or(line);
            line.width = pen + character.width;
        }
        pen += character.width + character.gap;
        ++line.end;
        if (character.endsLine) break;
    }
    return line;
}

TextLayout::Extent TextLayout::Wrap(float width, std::vector<Line>* lines) const {
    const float outlines = 2 * style_.outlineThickness();
    const float room = style_.wraps ? width - outlines + Slack : std::numeric_limits<float>::infinity();
    Extent extent{{0, LineHeight}};
    for (std::size_t begin = 0;; extent.ems.y += style_.lineSpacing) {
        const Line line = NextLine(begin, room);
        if (lines) lines->push_back(line);
        extent.ems.x = std::max(extent.ems.x, line.width + outlines);
        begin = line.end;
        // A line feed at the very end still opens one more line, which is empty and ends the loop.
        if (line.end > line.begin && characters_[line.end - 1].endsLine) continue;
        if (begin == characters_.size()) return extent;
        if (!characters_[begin].mayStartLine) extent.splitsWord = true;
    }
}

bool TextLayout::Fits(Vec2 box, float size) const {
    const Vec2 room = box / size;
    const Extent extent = Wrap(room.x);
    return !extent.splitsWord && extent.ems.x <= room.x + Slack && extent.ems.y <= room.y + Slack;
}

float TextLayout::ChooseSize(Vec2 box) const {
    if (!style_.minSize || *style_.minSize >= style_.size || Fits(box, style_.size)) return style_.size;
    constexpr int Halvings = 6;
    // The small end is the minimum or a size that fitted, the large end one that did not. Between
    // 24 and 48, six halvings leave a gap of 0.375. If no tried size fits, the minimum comes back
    // untested, and Arrange checks it.
    float small = *style_.minSize, tooLarge = style_.size;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (small + tooLarge) / 2;
        (Fits(box, middle) ? small : tooLarge) = middle;
    }
    return small;
}

void TextLayout::Place(Vec2 box, Vec2 extent) {
    const float left = (box.x - extent.x) * ShareBefore(style_.alignment);
    const float top = box.y - (box.y - extent.y) * ShareBefore(style_.verticalAlignment);
    const float outline = style_.outlineThickness() * size_;
    const float margin = outline + (Overhang + style_.shadowDrop) * size_;
    bounds_ = {Vec2(left, top - extent.y) - margin, Vec2(left + extent.x, top) + margin};

    float baseline = top - (LineHeight + Fonts::Get().capHeight()) / 2 * size_;
    for (const Line& line : lines_) {
        // Blanks at the end of a line are not in its width, so they hang past the edge instead of
        // shifting the text.
        const float spare = box.x - 2 * outline - line.width * size_;
        Vec2 pen(outline + spare * ShareBefore(style_.alignment), baseline);
        for (Character& character : std::span(characters_).subspan(line.begin, line.end - line.begin)) {
            character.pen = pen;
            pen.x += (character.width + character.gap) * size_;
        }
        endPen_ = pen;
        baseline -= style_.lineSpacing * size_;
    }
}
