/*
 * Keeps one achievement's progress and turns it into percentages, text and save nodes.
 * SetPercentCompleted and ReadSaveData both go through SetProgressValue, so that progress stays in
 * range whatever comes in.
 */
#include "services/achievements/Achievement.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/Math.h"
#include "services/achievements/AchievementNodes.h"

void Achievement::SetProgressValue(int progressValue) {
    // std::clamp needs an upper bound that is not below the lower one, hence a negative
    // completeValue is taken as 0.
    progressValue_ = std::clamp(progressValue, 0, std::max(completeValue(), 0));
}

float Achievement::percentCompleted() const {
    return static_cast<float>(progressValue_) / static_cast<float>(completeValue()) * 100;
}

// With completeValue 8, 31.25 percent comes to 2.5 and is set as 2.
void Achievement::SetPercentCompleted(float percentCompleted) {
    // Multiplied first, so that a percentage that lands on a half lands on it exactly.
    SetProgressValue(RoundToInt(percentCompleted * static_cast<float>(completeValue()) / 100));
}

std::string Achievement::progress() const {
    return fmt::format("{}/{}", progressValue_, completeValue());
}

void Achievement::Reset() {
    progressValue_ = 0;
    rewardCollected_ = false;
}

void Achievement::ReadSaveData(const AchievementNode* node) {
    if (!node) return;
    // A saved 12 becomes 10 where completeValue is 10.
    SetProgressValue(node->progress);
    rewardCollected_ = node->collected;
}

std::shared_ptr<AchievementNode> Achievement::WriteSaveData() const {
    auto node = std::make_shared<AchievementNode>();
    node->id = id();
    node->progress = progressValue_;
    node->collected = rewardCollected_;
    return node;
}

std::shared_ptr<AchievementProgressNode> Achievement::WriteProgressData() const {
    auto node = std::make_shared<AchievementProgressNode>();
    node->id = id();
    node->progress = progressValue_;
    return node;
}
