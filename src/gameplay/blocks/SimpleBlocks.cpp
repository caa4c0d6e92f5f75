/*
 * Holds the longer bodies of the plain block kinds: calls that must not happen throw, and a
 * toaster pays out without being cleared.
 */
#include "gameplay/blocks/SimpleBlocks.h"

#include "host/core/DataNode.h"

Blocks EmptyBlock::ChainReact(const Blocks&, const Blocks&) {
    throw NotImplementedException("an empty cell never takes part in a chain reaction");
}

void WallBlock::TryClear() {
    throw NotImplementedException("nothing hits a wall: its kind has to be neither clearable nor chainable");
}

// Refuses the flags that would let a hit reach WallBlock::TryClear.
void WallBlockDescription::Check() const {
    BlockDescription::Check();
    if (isClearable || isChainable) throw ContentException("a wall can be neither clearable nor chainable");
}

void ToasterBlock::TryClear() {
    // The toaster stays: every hit pops one more slice.
    ShowHit();
    CollectReward();
}
