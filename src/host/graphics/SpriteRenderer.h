#pragma once

#include "host/graphics/DrawList.h"
#include "host/graphics/Renderer.h"
#include "host/graphics/Sprite.h"

/// Draws a sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Ref<Sprite> sprite;
    Color color;
    Blend blend = Blend::Normal;

    // Mirrored about the pivot.
    bool flipX = false;
    bool flipY = false;

    /// Stretches the sprite to `size`, but for its border. Otherwise the sprite keeps its own size.
    bool isSliced = false;
    Vec2 size{1, 1};

    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    Affine spriteToWorld() const;
    Rect rect() const;
};
