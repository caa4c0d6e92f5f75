#pragma once

#include <memory>

#include "gameplay/blocks/Actor.h"

class WebBlock;

/// Moves on to the next web whenever its own is cleared, and bursts when there is none.
class Spider final : public Actor {
public:
    static void Describe(TypeBuilder<Spider>& type);

    Ref<SceneObject> explosionPrefab;

    const std::shared_ptr<WebBlock>& currentWeb() const { return currentWeb_; }

    void TurnStarted() override { TryFindNextWeb(); }
    void LevelComplete() override;
    void Damage();

private:
    void TryFindNextWeb();
    void Explode();

    std::shared_ptr<WebBlock> currentWeb_;
};
