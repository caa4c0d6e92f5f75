#pragma once

#include "host/graphics/DrawList.h"
#include "host/graphics/Renderer.h"
#include "host/graphics/Sprite.h"

/// Draws a sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite);

    Color color() const { return color_; }
    void SetColor(Color color);

    Blend blend() const { return blend_; }
    void SetBlend(Blend blend);

    // Mirrored about the pivot.
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    /// Stretches the sprite to `size`, but for its border. Otherwise the sprite keeps its own size.
    bool isSliced() const { return isSliced_; }
    void SetIsSliced(bool isSliced);
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    bool KeepsDrawing() const override { return true; }

private:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        MarkChanged();
    }
    Affine spriteToWorld() const;
    Rect rect() const;

    Ref<Sprite> sprite_;
    Color color_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
    bool isSliced_ = false;
    Vec2 size_{1, 1};
};
