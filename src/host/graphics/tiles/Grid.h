#pragma once

#include "host/core/Math.h"
#include "host/scene/Component.h"

/// Gives the tile maps on its object, and on those below it, the size of their cells.
class Grid final : public Component {
public:
    static void Describe(TypeBuilder<Grid>& type);

    Vec2 cellSize{1, 1};

    void Check() const override;
};
