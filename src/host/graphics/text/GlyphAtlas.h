#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Math.h"

class Texture;
struct Glyph;
struct GlyphBitmap;

/// One texture with every glyph picture in use. It starts small and grows to a limit; when that is full it
/// starts afresh on a new texture, so what this frame has already drawn from the old one stays right.
class GlyphAtlas : public Ambient<GlyphAtlas> {
public:
    static constexpr Vec2i LargestSize{1024, 4096};

    /// The most pixels to the em that are sure to fit, with the thickest outline.
    static constexpr float LargestGlyphSize = 300;

    /// The arguments of `Fonts::Rasterize`.
    struct Key {
        const Glyph* glyph = nullptr;
        float size = 0, shift = 0, weight = 0, outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// In pixels from the pen.
        Rect rect;

        /// In the texture, from its top left.
        Rect source;
    };

    /// Rasterises the glyph if it is not there yet.
    Picture Find(const Key& key);

    /// Null until the first glyph.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Goes up when the atlas starts afresh, which spoils every picture found before.
    std::uint32_t generation() const { return generation_; }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int top = 0, height = 0, usedWidth = 0;
    };

    Picture Store(const GlyphBitmap& bitmap);
    Vec2i Reserve(Vec2i size);
    void GrowToHold(int height);
    void StartAfresh();

    std::shared_ptr<Texture> texture_;
    std::map<Key, Picture> pictures_;
    std::vector<Shelf> shelves_;
    std::uint32_t generation_ = 0;
};
