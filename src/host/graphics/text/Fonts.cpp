#include "host/graphics/text/Fonts.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"

namespace {

// The fallback has no bold, so it is thickened; but a dense ideograph clogs long before a letter does, so
// it takes only a share of a style's weight.
constexpr float FallbackWeight = 0.006f;
constexpr float FallbackWeightShare = 0.4f;

/// Brings the middle of an ideograph level with the middle of a capital, in ems.
constexpr float FallbackLift = 0.03f;

FontFile Require(FontFinder& finder, const FontName& name, std::string_view package) {
    if (auto file = finder.Find(name)) return *std::move(file);
    throw IOException(fmt::format("The font \"{}{}\" is missing; install the package {}.", name.family,
                                  name.isBold ? " Bold" : "", package));
}

} // namespace

Fonts::Fonts(FontFinder& finder)
    : main_{Require(finder, {"Comfortaa", true}, "fonts-comfortaa")},
      fallback_{Require(finder, {"WenQuanYi Micro Hei"}, "fonts-wqy-microhei")} {}

const Glyph& Fonts::GlyphOf(char32_t character) {
    const auto known = glyphs_.find(character);
    return known != glyphs_.end() ? known->second : glyphs_[character] = Choose(character);
}

Glyph Fonts::Choose(char32_t character) {
    const bool isFallback = main_.Open().GlyphOf(character) == 0;
    const Typeface& typeface = (isFallback ? fallback_ : main_).Open();
    const unsigned index = typeface.GlyphOf(character);
    return {&typeface, index, typeface.Advance(index), isFallback};
}

float Fonts::capHeight() {
    if (!capHeight_) capHeight_ = main_.Open().MeasureCapHeight();
    return *capHeight_;
}

float Fonts::Kerning(const Glyph& first, const Glyph& second) {
    return first.typeface == second.typeface ? first.typeface->Kerning(first.index, second.index) : 0;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, float size, float shift, float weight, float outline) {
    if (glyph.isFallback) weight = FallbackWeight + weight * FallbackWeightShare;
    const float lift = glyph.isFallback ? FallbackLift * size : 0;
    return glyph.typeface->Rasterize(glyph.index, size, {shift, lift},
                                     std::max(weight + outline, 0.0f) * size);
}
