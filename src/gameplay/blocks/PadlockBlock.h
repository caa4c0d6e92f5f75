#pragma once

#include "gameplay/blocks/Block.h"

/// A hit unlocks it. All of a board's padlocks go together, once the last is unlocked.
class PadlockBlock final : public Block {
public:
    bool isUnlocked() const { return isUnlocked_; }

    bool CanBeActivated() const override { return tileIndex() > 0; }
    bool WillSurviveChainReaction() const override { return tileIndex() > 0; }
    void TryClear() override;

private:
    bool isUnlocked_ = false;
};

class PadlockBlockDescription final : public BlockDescriptionOf<PadlockBlock> {};
