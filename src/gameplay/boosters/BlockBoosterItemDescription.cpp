/*
 * Ties an item to the block that it brings into a level, and rejects content whose block lacks the
 * booster interface.
 */
#include "gameplay/boosters/BlockBoosterItemDescription.h"

#include "gameplay/boosters/BoosterBlock.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void BlockBoosterItemDescription::Describe(TypeBuilder<BlockBoosterItemDescription>& type) {
    type.Base<ResourceItemDescription>().Field("blockDescription",
                                               &BlockBoosterItemDescription::blockDescription);
}

const IBoosterBlockDescription* BlockBoosterItemDescription::boosterBlockDescription() const {
    // BlockDescription does not itself derive from the interface, so the cast goes sideways
    // through the object's real type. A missing block also gives null, which Check rejects.
    return dynamic_cast<const IBoosterBlockDescription*>(blockDescription.get());
}

void BlockBoosterItemDescription::Check() const {
    ResourceItemDescription::Check();
    if (!boosterBlockDescription())
        throw ContentException("blockDescription has to be a booster block: Plus, Cross, Circle or Null");
}
