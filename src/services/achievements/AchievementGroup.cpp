/*
 * Passes a game event on to a group of achievements and reports which of them moved, and orders
 * achievements and groups for display. TryProgress first asks Supports, then has each achievement
 * work out its own step. Groups are compared by their first achievement, so an empty one cannot be
 * sorted: availableAchievement throws.
 */
#include "services/achievements/AchievementGroup.h"

#include <algorithm>

Achievement& AchievementGroup::availableAchievement() const {
    if (achievements.empty()) throw InvalidOperationException("The achievement group is empty.");
    return *achievements.front();
}

bool AchievementGroup::Supports(const IGameEventMessage& message) const {
    return std::ranges::any_of(achievements,
                               [&](const auto& achievement) { return achievement->Supports(message); });
}

AchievementGroup::Progressed AchievementGroup::TryProgress(const IGameEventMessage& message) {
    Progressed progressed;
    if (!Supports(message)) return progressed;
    for (const std::shared_ptr<Achievement>& achievement : achievements) {
        const int before = achievement->progressValue();
        // Completed achievements take the message too, but the clamp in SetProgressValue holds
        // them: 10 of 10 plus 1 stays 10, and so is not listed as progressed.
        achievement->SetProgressValue(before + achievement->CalculateProgression(message));
        if (achievement->progressValue() > before) progressed.emplace(achievement, before);
    }
    return progressed;
}

void AchievementGroup::Reset() {
    for (const auto& achievement : achievements) achievement->Reset();
}

namespace AchievementCompareUtils {
namespace {

int FirstIf(bool aGoesFirst) {
    return aGoesFirst ? -1 : 1;
}

} // namespace

int CompareAchievements(const Achievement& a, const Achievement& b) {
    if (a.canBeCollected() != b.canBeCollected()) return FirstIf(a.canBeCollected());
    if (a.rewardCollected() != b.rewardCollected()) return FirstIf(!a.rewardCollected());

    // Of those under way the nearest to done comes first; of those done with, the most recent.
    if (a.percentCompleted() != b.percentCompleted())
        return FirstIf((a.percentCompleted() > b.percentCompleted()) != a.isCompleted());
    // Both have the same rewardCollected here. Of ids 3 and 7, 3 goes first while the rewards are
    // not collected, and 7 once they are.
    if (a.id() != b.id()) return FirstIf((a.id() < b.id()) != a.rewardCollected());
    return 0;
}

int CompareGroups(const AchievementGroup& g, const AchievementGroup& h) {
    return CompareAchievements(g.availableAchievement(), h.availableAchievement());
}

} // namespace AchievementCompareUtils
