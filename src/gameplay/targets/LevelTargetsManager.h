#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/targets/LevelTarget.h"

class LevelDescription;

/// The goals of the running level, in the order that it lists them.
class LevelTargetsManager {
public:
    const std::vector<std::unique_ptr<LevelTarget>>& targets() const { return targets_; }

    void CreateTargets(const LevelDescription& level);

    /// The first target for those blocks, or null.
    LevelTarget* GetTarget(const BlockDescription& blockDescription) const;

    /// The first target for that class of block description, or null.
    template <std::derived_from<BlockDescription> T>
    LevelTarget* GetTarget() const {
        for (const auto& target : targets_) {
            if (target->description().blockDescription.template As<T>()) return target.get();
        }
        return nullptr;
    }

    void ForEachTarget(const std::function<void(LevelTarget&)>& action) const;

    /// False when there are none.
    bool AllTargetsCompleted() const;

private:
    std::vector<std::unique_ptr<LevelTarget>> targets_;
};
