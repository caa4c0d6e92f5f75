#include "gameplay/blocks/TntBlock.h"

#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void TntBlockDescription::Describe(TypeBuilder<TntBlockDescription>& type) {
    type.Base<BlockDescription>()
        .Field("explosionPrefab", &TntBlockDescription::explosionPrefab)
        .Field("countdownFxPrefab", &TntBlockDescription::countdownFxPrefab);
}

void TntBlockDescription::CreateExplosion(Vec2 position) const {
    if (explosionPrefab) explosionPrefab->Clone()->transform().SetPosition(position);
}

void TntBlock::TurnTaken() {
    if (isClear()) return;
    const int count = tileIndex();
    SetState(count - 1);
    const TntBlockDescription& kind = descriptionTyped<TntBlockDescription>();
    if (count == 1) {
        kind.CreateExplosion(worldPosition());
    } else if (count > 1 && kind.countdownFxPrefab) {
        kind.countdownFxPrefab->Clone()->transform().SetPosition(cellCenterWorldPosition());
    }
    // Burnt out, it leaves a free cell behind: lines must not count it as filled. It was not cleared, so
    // it counts for no target.
    if (isClear()) gameManager().OnBlockExpired(*this);
}
