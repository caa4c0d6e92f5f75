#pragma once

#include "host/graphics/Renderer.h"

class Tilemap;

/// Draws the tile map on its object. Where tiles overhang their cells, a row covers the one above it.
class TilemapRenderer final : public Renderer {
public:
    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Check() const override;

private:
    const Tilemap* tilemap() const;

    mutable Ref<Tilemap> tilemap_;
};
