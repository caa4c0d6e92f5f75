/*
 * Turns a laid-out text into textured quads from the glyph atlas and adds them to a draw list.
 * Draw works out how many pixels a unit covers, has Build remake the quads if the chosen scale or
 * the atlas's generation differs from the stored one, and otherwise reuses them. The quads are in
 * atlas pixels, so Draw divides that scale out again. Faces and marks share their indices, as do
 * the outlines when the style has them, so one count cuts them all off alike.
 */
#include "host/graphics/text/TextPainter.h"

#include "host/graphics/text/GlyphAtlas.h"
#include "host/graphics/text/TextLayout.h"

namespace {

/// Up to this many pixels to the em, whole pixels would space the letters unevenly.
constexpr float FinelySpacedSize = 40;

bool IsClose(float a, float b, float tolerance) {
    return std::abs(a - b) <= b * tolerance;
}

float RoundToParts(float value, float parts) {
    return std::round(value * parts) / parts;
}

/// The next size up among two to each doubling.
float SteppedSize(float size) {
    // 20 pixels become 2^4.5, about 22.6, and 23 become 32.
    return std::exp2(std::ceil(std::log2(size) * 2) / 2);
}

Vec2 OriginOf(const TextLayout& layout) {
    return {0, layout.PenBefore(0).y};
}

TexturedQuad QuadAt(Vec2 pen, const GlyphAtlas::Key& key) {
    const GlyphAtlas::Picture picture = GlyphAtlas::Get().Find(key);
    return {{picture.rect.min + pen, picture.rect.max + pen}, picture.source};
}

} // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, const Affine& boxToScreen, Color color,
                       std::size_t characterCount) {
    const bool isAtRest = std::exchange(lastBoxToScreen_, boxToScreen).value_or(boxToScreen) == boxToScreen;
    const float wanted = std::max(glm::length(boxToScreen.x), glm::length(boxToScreen.y)) * list.pixelScale();
    const bool isLegible = wanted * layout.size() >= 1;
    isSettled_ = isAtRest;
    if (!isLegible || color.a <= 0 || !list.IsVisible(boxToScreen.TransformBounds(layout.bounds()))) return;

    // Copied first, because ChoosePixelsPerUnit overwrites it. It is empty the first time the text
    // gets this far, so the text is not settled before a second draw.
    const std::optional<float> lastWanted = lastWanted_;
    const float chosen = ChoosePixelsPerUnit(wanted, layout.size());
    isSettled_ = isAtRest && lastWanted_ == lastWanted;
    // The exchange comes first, so pixelsPerUnit_ already holds the new scale when PlaceQuads
    // reads it.
    if (std::exchange(pixelsPerUnit_, chosen) != chosen || generation_ != GlyphAtlas::Get().generation())
        Build(layout);

    Affine toScreen{boxToScreen.x / chosen, boxToScreen.y / chosen,
                    boxToScreen.TransformPoint(OriginOf(layout))};
    // Not on the move, when it would judder against whatever carries it.
    if (isAtRest) toScreen.origin = glm::round(toScreen.origin * list.pixelScale()) / list.pixelScale();

    // Blanks have no mark, and the marks are in rising order. For "a b" they are 0 and 2, so the
    // first 2 characters give one quad.
    const auto count = static_cast<std::size_t>(
        std::ranges::lower_bound(marks_, characterCount, {}, &Mark::character) - marks_.begin());
    DrawBacking(list, layout, toScreen, color.a, count);
    if (layout.style().bottomColor) {
        DrawGradientFaces(list, layout, toScreen, color, count);
    } else {
        list.AddQuads(GlyphAtlas::Get().texture(), std::span(faces_).first(count), toScreen, color);
    }
}

float TextPainter::ChoosePixelsPerUnit(float wanted, float size) {
    const float most = GlyphAtlas::LargestGlyphSize / size;
    wanted = std::min(wanted, most);
    const bool isScaling = !IsClose(std::exchange(lastWanted_, wanted).value_or(wanted), wanted, 1e-5f);
    // While the scale changes, the old quads serve as long as the wanted scale is within 30% of
    // theirs: those made for 22.6 pixels last from about 15.8 to 29.4. At rest the limit is 0.02%,
    // so the text gets its own size.
    if (pixelsPerUnit_ <= most && IsClose(wanted, pixelsPerUnit_, isScaling ? 0.3f : 2e-4f))
        return pixelsPerUnit_;
    return isScaling ? std::min(SteppedSize(wanted * size) / size, most) : wanted;
}

void TextPainter::Build(const TextLayout& layout) {
    // If the atlas fills part of the way through, it gets one more try while it is nearly empty.
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    const std::uint32_t before = atlas.generation();
    PlaceQuads(layout);
    generation_ = atlas.generation();
    if (generation_ == before) return;
    PlaceQuads(layout);
    // The exchange yields the generation after the first pass. If the second pass changed it
    // again, some quads may point at pictures that are gone; without marks the count in Draw is 0
    // and none of them is used.
    if (std::exchange(generation_, atlas.generation()) != atlas.generation()) marks_.clear();
}

void TextPainter::PlaceQuads(const TextLayout& layout) {
    faces_.clear();
    outlines_.clear();
    marks_.clear();
    const TextStyle& style = layout.style();
    const float size = RoundToParts(layout.size() * pixelsPerUnit_, 4);
    const Vec2 origin = OriginOf(layout);
    for (std::size_t i = 0; i < layout.characters().size(); ++i) {
        const TextLayout::Character& character = layout.characters()[i];
        if (!character.glyph) continue;
        const Vec2 exact = (character.pen - origin) * pixelsPerUnit_;
        const float x = RoundToParts(exact.x, size <= FinelySpacedSize ? 4 : 1);
        // In a small text an x of 7.3 is rounded to 7.25: the quad stands at 7 and the other 0.25
        // goes into the key. Floor keeps that part from 0 up to 1.
        const Vec2 pen(std::floor(x), std::round(exact.y));

        GlyphAtlas::Key key{character.glyph, size, x - pen.x, style.weight};
        faces_.push_back(QuadAt(pen, key));
        marks_.push_back({i, pen.y});
        if (!style.outlineColor) continue;
        key.outline = style.outlineWidth;
        outlines_.push_back(QuadAt(pen, key));
    }
}

void TextPainter::DrawBacking(DrawList& list, const TextLayout& layout, const Affine& toScreen, float alpha,
                              std::size_t count) const {
    const TextStyle& style = layout.style();
    const auto quads = std::span(style.outlineColor ? outlines_ : faces_).first(count);
    const auto& texture = GlyphAtlas::Get().texture();
    // These layers overlap, so they have to fade faster than the face to seem to fade with it.
    const Color fade = Color::White().WithAlpha(alpha * alpha);

    const std::optional<Color>& shadow = style.shadowColor ? style.shadowColor : style.outlineColor;
    if (shadow && style.shadowDrop > 0) {
        // At least one atlas pixel, so the shadow of a small text does not round away. As the drop
        // goes through toScreen, it turns with the text.
        const float drop = std::max(std::round(style.shadowDrop * layout.size() * pixelsPerUnit_), 1.0f);
        list.AddQuads(texture, quads, {toScreen.x, toScreen.y, toScreen.TransformPoint({0, -drop})},
                      *shadow * fade);
    }
    if (style.outlineColor) list.AddQuads(texture, quads, toScreen, *style.outlineColor * fade);
}

void TextPainter::DrawGradientFaces(DrawList& list, const TextLayout& layout, const Affine& toScreen,
                                    Color top, std::size_t count) const {
    const Color bottom = *layout.style().bottomColor * Color::White().WithAlpha(top.a);
    const float em = layout.size() * pixelsPerUnit_;
    for (std::size_t i = 0; i < count; ++i) {
        // From a little below the baseline to a little above the capitals.
        const auto colorAt = [&](float y) {
            // This is 0 at a tenth of an em below the baseline and 1 at nine tenths above it.
            // Since it goes by height and not by quad, a low letter gets just the lower part of
            // the run, in step with its neighbours.
            return Lerp(bottom, top, Clamp01((y - marks_[i].baseline) / em + 0.1f));
        };
        TexturedQuad quad = faces_[i];
        quad.color = colorAt(quad.rect.min.y);
        list.AddGradientQuad(GlyphAtlas::Get().texture(), quad, colorAt(quad.rect.max.y), toScreen);
    }
}
