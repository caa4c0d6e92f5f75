#include "host/graphics/SpriteRenderer.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("blend", &SpriteRenderer::blend)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("isSliced", &SpriteRenderer::isSliced)
        .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::bounds() const {
    return spriteToWorld().TransformBounds(sprite ? rect() : Rect());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    const Sprite* const shown = sprite.get();
    if (!shown) return;
    const Affine toScreen = worldToScreen * spriteToWorld();
    if (isSliced) {
        list.AddSliced(*shown, rect(), 1 / shown->pixelsPerUnit, toScreen, color, blend);
    } else {
        list.AddImage(shown->texture(), rect(), toScreen, color, blend);
    }
}

Affine SpriteRenderer::spriteToWorld() const {
    const Affine& map = object().transform().localToWorld();
    return {flipX ? -map.x : map.x, flipY ? -map.y : map.y, map.origin};
}

Rect SpriteRenderer::rect() const {
    return isSliced ? sprite->RectAround(size) : sprite->rect();
}
