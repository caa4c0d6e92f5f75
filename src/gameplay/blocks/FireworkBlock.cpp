/*
 * Takes a firework down one state per hit and, once that clears it, picks other blocks on the
 * board and sends a spark at each. The description gives the number of targets and the spark's
 * prefab. ChainReact hands the chosen blocks back to its caller, while the sparks themselves are
 * queued with the rewardlets manager.
 */
#include "gameplay/blocks/FireworkBlock.h"

#include "foundation/helpers/IListExtension.h"
#include "gameplay/effects/Rewardlet.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void FireworkBlockDescription::Describe(TypeBuilder<FireworkBlockDescription>& type) {
    type.Base<BlockDescription>()
        .Field("reactionTargets", &FireworkBlockDescription::reactionTargets)
        .Field("reactionPrefab", &FireworkBlockDescription::reactionPrefab);
}

Ref<FireworkReactionRewardlet> FireworkBlockDescription::CreateReactionFX(Vec2 position) const {
    const Ref<SceneObject> clone = reactionPrefab->object().Clone();
    clone->transform().SetPosition(position);
    return clone->GetComponent<FireworkReactionRewardlet>();
}

// CreateReactionFX uses the prefab without a test, so a firework without one is refused here. Zero
// targets are allowed: such a firework just clears.
void FireworkBlockDescription::Check() const {
    BlockDescription::Check();
    if (reactionTargets < 0) throw ContentException("reactionTargets cannot be negative");
    if (!reactionPrefab) throw ContentException("a firework needs its reactionPrefab");
}

Blocks FireworkBlock::ChainReact(const Blocks& excludedBlocks, const Blocks&) {
    StepDown();
    if (!isClear()) return {};
    Blocks targets = ChooseTargets(excludedBlocks);
    for (const auto& target : targets) SendSparkAt(*target);
    return targets;
}

// Runs three passes in order of priority, until reactionTargets blocks are chosen. With 3 wanted,
// 2 blockers and 4 bare pickups, both blockers are taken and then one pickup at random. A board
// with too few candidates gives a shorter list.
Blocks FireworkBlock::ChooseTargets(const Blocks& excludedBlocks) const {
    const int wanted = descriptionTyped<FireworkBlockDescription>().reactionTargets;
    const GameManager& game = gameManager();
    Blocks chosen;
    const auto choose = [&](const Blocks& candidates) {
        if (std::ssize(chosen) >= wanted) return;
        // Leaving out what is already chosen keeps a block from being listed twice. The shuffle
        // stays within one pass, so chance never overrides priority.
        Blocks fresh = Except(Except(candidates, excludedBlocks), chosen);
        IListExtension::Shuffle(fresh);
        for (const auto& block : fresh) {
            if (std::ssize(chosen) >= wanted) break;
            chosen.push_back(block);
        }
    };
    const auto isLiveClearable = [](const Block& block) {
        return block.description().isClearable && !block.isClear() && block.CanBeActivated();
    };
    const auto hasPickup = [&game](const Block& block) {
        const auto pickup = game.GetPickup(block.position());
        return pickup && pickup->description().isPickup;
    };
    // Blockers first, as they hold lines up; then pickups that nothing covers; then blocks over pickups.
    choose(game.FindBlocks(
        [&](const Block& block) { return isLiveClearable(block) && block.description().isBlocker; }));
    // This pass adds the pickups themselves, not the empty blocks above them.
    choose(game.FindPickups([&](const Block& pickup) {
        const auto above = game.GetBlock(pickup.position());
        return pickup.description().isPickup && above && above->description().isEmpty;
    }));
    // Blockers are skipped, as the first pass has already offered them.
    choose(game.FindBlocks([&](const Block& block) {
        return isLiveClearable(block) && !block.description().isBlocker && hasPickup(block);
    }));
    return chosen;
}

void FireworkBlock::SendSparkAt(const Block& target) const {
    const Ref<FireworkReactionRewardlet> spark =
        descriptionTyped<FireworkBlockDescription>().CreateReactionFX(cellCenterWorldPosition());
    spark->targetPosition = target.cellCenterWorldPosition();
    if (gameManager().fireworkRewardletsManager) gameManager().fireworkRewardletsManager->Queue(spark);
}
