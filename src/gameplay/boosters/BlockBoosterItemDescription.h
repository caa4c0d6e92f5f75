#pragma once

#include "player/items/ItemDescription.h"

class BlockDescription;
class IBoosterBlockDescription;

/// A booster that is chosen before a level, and comes in on one of its first pieces.
class BlockBoosterItemDescription final : public ResourceItemDescription {
public:
    static void Describe(TypeBuilder<BlockBoosterItemDescription>& type);

    Ref<BlockDescription> blockDescription;

    /// Null when the block is no booster.
    const IBoosterBlockDescription* boosterBlockDescription() const;

    void Check() const override;
};
