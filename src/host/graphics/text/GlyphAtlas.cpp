/*
 * Packs glyph pictures into one texture, on shelves stacked from the top down. A lookup that
 * misses rasterises the glyph, reserves a place and writes white pixels with the coverage as their
 * alpha. Reserving may enlarge the texture or replace it. The pictures and shelves hold places in
 * the current texture, so all three are dropped together.
 */
#include "host/graphics/text/GlyphAtlas.h"

#include <bit>

#include "host/graphics/Texture.h"
#include "host/graphics/text/Fonts.h"

namespace {

/// Clear pixels around each picture, so that its edge fades out smoothly wherever it lands.
constexpr int Margin = 1;
constexpr int ShelfStep = 8;
constexpr unsigned FirstHeight = 128;

} // namespace

GlyphAtlas::Picture GlyphAtlas::Find(const Key& key) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    const Picture picture = Store(Fonts::Rasterize(*key.glyph, key.size, key.shift, key.weight, key.outline));
    // Entered only now, because `Store` may empty the map on its way. An empty picture is kept
    // too, so a blank glyph is rasterised once.
    return pictures_[key] = picture;
}

GlyphAtlas::Picture GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const Vec2i size = bitmap.size + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > LargestSize.x || size.y > LargestSize.y) return {};

    // Comes before any use of `texture_`, which this call may create or replace.
    const Vec2i at = Reserve(size);
    Bitmap& pixels = texture_->Edit({at, at + size});
    const std::uint8_t* coverage = bitmap.coverage.data();
    for (int y = 0; y < bitmap.size.y; ++y) {
        Pixel* const row = &pixels.At(at.x + Margin, at.y + Margin + y);
        for (int x = 0; x < bitmap.size.x; ++x) row[x] = {255, 255, 255, *coverage++};
    }
    const Vec2i corner = bitmap.corner - Margin;
    return {{corner, corner + size}, {at, at + size}};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    // Rounds up to a multiple of the step: 17 becomes 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves_) {
        // For a height of 24, shelves from 24 to 32 will do; a taller one would waste too much of
        // its height.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 3;
        if (suits && shelf.usedWidth + size.x <= LargestSize.x)
            return {std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.top};
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > LargestSize.y) {
        StartAfresh();
        top = 0;
    }
    GrowToHold(top + height);
    shelves_.push_back({top, height, size.x});
    return {0, top};
}

void GlyphAtlas::GrowToHold(int height) {
    if (texture_ && texture_->size().y >= height) return;
    // The width never changes, so pixels copied to the front keep their places. A height of 130
    // gives 256.
    Bitmap grown({LargestSize.x, std::max(std::bit_ceil(static_cast<unsigned>(height)), FirstHeight)});
    if (texture_) {
        std::ranges::copy(texture_->bitmap()->pixels(), grown.pixels().begin());
        texture_->Assign(std::move(grown));
    } else {
        texture_ = Texture::FromBitmap(std::move(grown));
    }
}

void GlyphAtlas::StartAfresh() {
    texture_.reset();
    pictures_.clear();
    shelves_.clear();
    ++generation_;
}
