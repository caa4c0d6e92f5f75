#pragma once

#include "host/scene/Component.h"

/// Destroys its object `delay` seconds of game time after it starts.
class AutoDestroy final : public Component {
public:
    static void Describe(TypeBuilder<AutoDestroy>& type);

    float delay = 0;

private:
    void OnStart() override;
    Routine DestroyAfterDelay();
};

/// Destroys its object as soon as that is created: for what must never be seen in the running game.
class DestroyOnLoad final : public Component {
private:
    void OnCreate() override;
};
