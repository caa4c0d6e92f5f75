/*
 * Starts a scale tween when the component is enabled and kills the tweens of the sprite's object
 * when it is disabled, so each enabling plays the swelling from the beginning.
 */
#include "gameplay/board/TileHighlighter.h"

#include "host/animation/tweens/Tween.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/scene/SceneObject.h"

void TileHighlighter::Describe(TypeBuilder<TileHighlighter>& type) {
    type.Field("spriteRenderer", &TileHighlighter::spriteRenderer)
        .Field("scale", &TileHighlighter::scale)
        .Field("duration", &TileHighlighter::duration)
        .Field("delay", &TileHighlighter::delay)
        .Field("easing", &TileHighlighter::easing);
}

void TileHighlighter::OnEnable() {
    if (!spriteRenderer) return;
    const Ref<SceneObject> sprite = &spriteRenderer->object();
    // OnDisable can stop the tween at any size, so the scale goes back to 1 first.
    sprite->transform().SetLocalScale(Vec2(1));
    Tween::Scale(sprite, Vec2(scale), duration).Delay(delay).Ease(easing);
}

void TileHighlighter::OnDisable() {
    if (spriteRenderer) Tween::KillAll(&spriteRenderer->object());
}
