#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/Math.h"

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    /// One straight piece of the glyph's edge, in pixels from the pen.
    struct Edge {
        Vec2 from{}, to{};
    };

    /// Also covers everything within `radius` pixels of the edges. Measuring distances keeps corners round
    /// and, unlike stroking the path, leaves no pinholes where a thick outline closes a small loop.
    void Grow(std::span<const Edge> edges, float radius);

    /// The lower-left corner, in pixels from the pen.
    Vec2i corner{0, 0};
    Vec2i size{0, 0};
    std::vector<std::uint8_t> coverage;
};
