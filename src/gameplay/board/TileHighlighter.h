#pragma once

#include "host/core/Curve.h"
#include "host/scene/Component.h"

class SpriteRenderer;

/// Swells over a block that the dragged piece would clear.
class TileHighlighter final : public Component {
public:
    static void Describe(TypeBuilder<TileHighlighter>& type);

    Ref<SpriteRenderer> spriteRenderer;
    float scale = 1;
    float duration = 0;
    float delay = 0;
    Curve easing;

private:
    void OnEnable() override;
    void OnDisable() override;
};
