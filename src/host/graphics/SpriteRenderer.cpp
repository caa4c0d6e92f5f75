/*
 * Draws a sprite at its object's place, plain or sliced. The setters all go through `Change`,
 * while `bounds` and `Draw` share `rect` and `spriteToWorld`, so the reported box matches what is
 * drawn.
 */
#include "host/graphics/SpriteRenderer.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("blend", &SpriteRenderer::blend_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("isSliced", &SpriteRenderer::isSliced_)
        .Field("size", &SpriteRenderer::size_);
}

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    Change(sprite_, std::move(sprite));
}

void SpriteRenderer::SetColor(Color color) {
    Change(color_, color);
}

void SpriteRenderer::SetBlend(Blend blend) {
    Change(blend_, blend);
}

void SpriteRenderer::SetFlipX(bool flip) {
    Change(flipX_, flip);
}

void SpriteRenderer::SetFlipY(bool flip) {
    Change(flipY_, flip);
}

void SpriteRenderer::SetIsSliced(bool isSliced) {
    Change(isSliced_, isSliced);
}

void SpriteRenderer::SetSize(Vec2 size) {
    Change(size_, size);
}

Rect SpriteRenderer::bounds() const {
    // `rect` dereferences the sprite, so a missing one must be caught here, as `Draw` does by
    // returning early.
    return spriteToWorld().TransformBounds(sprite_ ? rect() : Rect());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    const Sprite* const shown = sprite_.get();
    if (!shown) return;
    const Affine toScreen = worldToScreen * spriteToWorld();
    if (isSliced_) {
        // Border pixels keep their natural size: at 100 pixels per unit, 20 of them take 0.2
        // units, whatever `size_` is.
        list.AddSliced(*shown, rect(), 1 / shown->pixelsPerUnit, toScreen, color_, blend_);
    } else {
        list.AddImage(shown->texture(), rect(), toScreen, color_, blend_);
    }
}

// Negating an axis mirrors about the origin, where the pivot lies, so the pivot stays put: a
// sprite from -1 to 3 then covers -3 to 1.
Affine SpriteRenderer::spriteToWorld() const {
    const Affine& map = object().transform().localToWorld();
    return {flipX_ ? -map.x : map.x, flipY_ ? -map.y : map.y, map.origin};
}

Rect SpriteRenderer::rect() const {
    return isSliced_ ? sprite_->RectAround(size_) : sprite_->rect();
}
