/*
 * Moves a spider from web to web. When a turn starts it stays put while its web holds; otherwise
 * it takes the found web with the lowest order, or bursts when there is none. The end of a level
 * bursts it too, but only if no web is left.
 */
#include "gameplay/blocks/Spider.h"

#include <algorithm>

#include "gameplay/blocks/WebBlock.h"
#include "gameplay/rules/GameManager.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

void Spider::Describe(TypeBuilder<Spider>& type) {
    type.Base<Actor>().Field("explosionPrefab", &Spider::explosionPrefab);
}

void Spider::TryFindNextWeb() {
    if (currentWeb_ && !currentWeb_->isClear()) return;

    auto webs = gameManager().FindBlocks<WebBlock>();
    // The board lists them by rows from the lowest, and a stable sort keeps that among equal places.
    std::ranges::stable_sort(webs, {}, [](const auto& web) { return web->order(); });
    if (webs.empty()) {
        Explode();
        return;
    }
    currentWeb_ = webs.front();
    currentWeb_->Occupy(*this);
    // Ends a tween that still runs, such as the punch from Damage, before the move starts.
    Tween::CompleteAll(&object());
    const Vec2 target = currentWeb_->cellCenterWorldPosition();
    const SceneObject* const parent = object().parent();
    // MoveLocal takes a position in the parent's space; without a parent that is the world
    // position.
    const Vec2 local = parent ? parent->transform().InverseTransformPoint(target) : target;
    Tween::MoveLocal(&object(), local, 1);
}

void Spider::Explode() {
    Tween::CompleteAll(&object());
    // Unregistered before it is destroyed, so that the manager does not keep an actor that is
    // gone.
    gameManager().UnRegisterActor(*this);
    if (explosionPrefab) explosionPrefab->Clone()->transform().SetPosition(transform().position());
    object().Destroy();
}

void Spider::Damage() {
    Tween::Scale(&object(), Vec2(1.5f), 0.75f).Punch(10, 1);
}

void Spider::LevelComplete() {
    if (gameManager().FindBlocks<WebBlock>().empty()) Explode();
}
