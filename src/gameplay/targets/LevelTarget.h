#pragma once

#include <memory>

#include "host/core/Describe.h"
#include "host/core/Event.h"

class BlockDescription;
class LevelTarget;

/// One goal of a level: collect `amount` blocks of one kind.
struct LevelTargetDefinition {
    static void Describe(TypeBuilder<LevelTargetDefinition>& type);

    std::unique_ptr<LevelTarget> CreateTarget() const;

    Ref<BlockDescription> blockDescription;
    int amount = 0;
};

/// How far the player has come with one goal.
class LevelTarget final : public Tracked {
public:
    explicit LevelTarget(LevelTargetDefinition description) : description_(std::move(description)) {}

    Event<const LevelTarget&> Changed;

    const LevelTargetDefinition& description() const { return description_; }
    int collected() const { return collected_; }
    bool isComplete() const { return collected_ >= description_.amount; }

    /// Counts one block. A complete target stays as it is and raises nothing.
    void Collect();

private:
    LevelTargetDefinition description_;
    int collected_ = 0;
};
