/*
 * Unlocks a padlock on its first hit, and clears all the padlocks found once none of them is
 * locked.
 */
#include "gameplay/blocks/PadlockBlock.h"

#include "gameplay/rules/GameManager.h"

void PadlockBlock::TryClear() {
    if (isClear() || isUnlocked_) return;
    // Set before the search below, which counts this padlock too.
    isUnlocked_ = true;
    SetState(0);
    ShowHit();

    const auto padlocks = gameManager().FindBlocks<PadlockBlock>();
    for (const auto& padlock : padlocks) {
        if (!padlock->isUnlocked()) return;
    }
    // The last one opens them all.
    for (const auto& padlock : padlocks) padlock->Clear();
}
