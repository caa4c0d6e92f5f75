/*
 * Builds the level's goals from its description, finds them by kind of block, and tells when all
 * are met.
 */
#include "gameplay/targets/LevelTargetsManager.h"

#include <algorithm>

#include "gameplay/board/LevelDescription.h"

void LevelTargetsManager::CreateTargets(const LevelDescription& level) {
    for (const LevelTargetDefinition& definition : level.targets)
        targets_.push_back(definition.CreateTarget());
}

LevelTarget* LevelTargetsManager::GetTarget(const BlockDescription& blockDescription) const {
    for (const auto& target : targets_) {
        // The match is on the description object itself, not on its content.
        if (target->description().blockDescription == &blockDescription) return target.get();
    }
    return nullptr;
}

void LevelTargetsManager::ForEachTarget(const std::function<void(LevelTarget&)>& action) const {
    for (const auto& target : targets_) action(*target);
}

bool LevelTargetsManager::AllTargetsCompleted() const {
    // all_of is true for an empty list, so without this test a level with no goals would count as
    // complete.
    return !targets_.empty() &&
           std::ranges::all_of(targets_, [](const auto& target) { return target->isComplete(); });
}
