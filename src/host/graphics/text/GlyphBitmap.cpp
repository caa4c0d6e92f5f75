#include "host/graphics/text/GlyphBitmap.h"

namespace {

/// Lowers each entry within `reach` of the edge to its squared distance from it. Pixel (x, y) is at (x, y).
void MeasureFrom(Vec2 from, Vec2 to, float reach, Vec2i size, float* squaredDistances) {
    const int left = std::max(CeilToInt(std::min(from.x, to.x) - reach), 0);
    const int right = std::min(FloorToInt(std::max(from.x, to.x) + reach), size.x - 1);
    const int top = std::max(CeilToInt(std::min(from.y, to.y) - reach), 0);
    const int bottom = std::min(FloorToInt(std::max(from.y, to.y) + reach), size.y - 1);
    const Vec2 along = to - from;
    const Vec2 projection = along / std::max(glm::dot(along, along), 1e-6f);
    for (int y = top; y <= bottom; ++y) {
        float* const row = squaredDistances + y * size.x;
        const float dy = static_cast<float>(y) - from.y;
        for (int x = left; x <= right; ++x) {
            const float dx = static_cast<float>(x) - from.x;
            const float t = Clamp01(dx * projection.x + dy * projection.y);
            const float awayX = dx - along.x * t, awayY = dy - along.y * t;
            row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
        }
    }
}

} // namespace

void GlyphBitmap::Grow(std::span<const Edge> edges, float radius) {
    const float reach = radius + 0.5f;
    const auto toPixel = [&](Vec2 point) {
        return Vec2(point.x - static_cast<float>(corner.x), static_cast<float>(corner.y + size.y) - point.y) -
               0.5f;
    };
    std::vector<float> squaredDistances(coverage.size(), reach * reach);
    for (const Edge& edge : edges)
        MeasureFrom(toPixel(edge.from), toPixel(edge.to), reach, size, squaredDistances.data());

    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const float covered = coverage[i] / 255.0f;
        // Inside, the nearest edge may be one where two strokes overlap, so distance says nothing there.
        const float grown =
            covered >= 0.5f ? covered + radius : std::max(covered, reach - std::sqrt(squaredDistances[i]));
        coverage[i] = static_cast<std::uint8_t>(Clamp01(grown) * 255 + 0.5f);
    }
}
