#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/graphics/DrawList.h"

class TextLayout;

/// Draws one laid-out text, and keeps its quads from frame to frame.
///
/// A text at rest is rasterised at the very size it has in the window and set on whole pixels. One whose
/// scale is changing makes do with a few fixed sizes, so an animation costs next to no rasterising.
class TextPainter {
public:
    /// The layout or its style has changed.
    void Invalidate() { generation_.reset(); }

    /// Draws the first `characterCount` characters. The outline and the shadow take only `color`'s alpha.
    void Draw(DrawList& list, const TextLayout& layout, const Affine& boxToScreen, Color color,
              std::size_t characterCount);

    /// Whether the next draw, given the same, would add the same quads as the last: not so just after a
    /// move or a change of scale, when the text settles on whole pixels and its own size.
    bool isSettled() const { return isSettled_; }

private:
    struct Mark {
        /// Which character the quads at this index show.
        std::size_t character;
        float baseline;
    };

    float ChoosePixelsPerUnit(float wanted, float size);
    void Build(const TextLayout& layout);
    void PlaceQuads(const TextLayout& layout);
    void DrawBacking(DrawList& list, const TextLayout& layout, const Affine& toScreen, float alpha,
                     std::size_t count) const;
    void DrawGradientFaces(DrawList& list, const TextLayout& layout, const Affine& toScreen, Color top,
                           std::size_t count) const;

    // In the atlas's pixels, from the left end of the first baseline. Without an outline there are only
    // faces.
    std::vector<TexturedQuad> faces_;
    std::vector<TexturedQuad> outlines_;
    std::vector<Mark> marks_;
    float pixelsPerUnit_ = 0;

    /// The atlas's, when the quads were made. Empty while they are out of date.
    std::optional<std::uint32_t> generation_;

    // As they were at the last draw.
    std::optional<float> lastWanted_;
    std::optional<Affine> lastBoxToScreen_;
    bool isSettled_ = false;
};
