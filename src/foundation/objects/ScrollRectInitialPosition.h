#pragma once

#include "host/core/Math.h"
#include "host/scene/Component.h"

/// Scrolls the view on its object to a given place when it starts.
class ScrollRectInitialPosition final : public Component {
public:
    static void Describe(TypeBuilder<ScrollRectInitialPosition>& type);

    Vec2 initialNormalizedPosition{0, 0};

    void Check() const override;

private:
    void OnStart() override;
};
