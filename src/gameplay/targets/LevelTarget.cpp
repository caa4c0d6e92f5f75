/*
 * Turns a level's goal definitions into live counters that announce each block they count.
 */
#include "gameplay/targets/LevelTarget.h"

#include "gameplay/blocks/BlockDescription.h"
#include "host/core/TypeBuilder.h"

void LevelTargetDefinition::Describe(TypeBuilder<LevelTargetDefinition>& type) {
    type.Field("blockDescription", &LevelTargetDefinition::blockDescription)
        .Field("amount", &LevelTargetDefinition::amount);
}

std::unique_ptr<LevelTarget> LevelTargetDefinition::CreateTarget() const {
    return std::make_unique<LevelTarget>(*this);
}

void LevelTarget::Collect() {
    // With an amount of 3 the third call raises the last event; an amount of 0 is complete from
    // the start.
    if (isComplete()) return;
    ++collected_;
    Changed.Raise(*this);
}
