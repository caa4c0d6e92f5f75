#pragma once

#include <memory>

#include "host/graphics/text/GlyphBitmap.h"
#include "host/graphics/text/PairKerning.h"
#include "host/platform/FontFinder.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// One open font. Lengths are in ems and nothing is hinted, so a text has the same shape at every size.
class Typeface {
public:
    /// Throws when the file is not a font of outlines.
    explicit Typeface(const FontFile& file);

    /// Zero, which draws as a box, when the font lacks the character.
    unsigned GlyphOf(char32_t character) const;

    float Advance(unsigned glyph) const;
    float Kerning(unsigned first, unsigned second) const;
    float MeasureCapHeight() const;

    /// At `size` pixels to the em, moved by `shift` pixels and thickened all round by `radius` pixels.
    GlyphBitmap Rasterize(unsigned glyph, float size, Vec2 shift, float radius) const;

private:
    float ToEms(long fontUnits) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;

    /// Owned by the library.
    FT_FaceRec_* face_ = nullptr;
    PairKerning kerning_;
};
