#pragma once

#include <optional>
#include <unordered_map>

#include "host/core/Ambient.h"
#include "host/graphics/text/Typeface.h"

/// How one character is drawn. Lengths are in ems.
struct Glyph {
    const Typeface* typeface = nullptr;
    unsigned index = 0;
    float advance = 0;
    bool isFallback = false;

    bool isMissing() const { return index == 0; }
};

/// The game's font, and behind it the one for Chinese, Japanese and Korean. Each is opened when a character
/// first needs it.
class Fonts : public Ambient<Fonts> {
public:
    /// Throws, naming the font, when either is not installed.
    explicit Fonts(FontFinder& finder);

    /// The reference holds for as long as this object.
    const Glyph& GlyphOf(char32_t character);

    float capHeight();

    /// In ems, to be added to the first one's advance.
    static float Kerning(const Glyph& first, const Glyph& second);

    /// At `size` pixels to the em and `shift` pixels to the right. `weight` thickens the strokes on each side
    /// and `outline` adds to that, both in ems.
    static GlyphBitmap Rasterize(const Glyph& glyph, float size, float shift, float weight, float outline);

private:
    struct Source {
        FontFile file;
        std::optional<Typeface> typeface;

        const Typeface& Open() { return typeface ? *typeface : typeface.emplace(file); }
    };

    Glyph Choose(char32_t character);

    Source main_;
    Source fallback_;
    std::optional<float> capHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};
