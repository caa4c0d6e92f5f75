#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/achievements/Achievement.h"

/// Achievements that progress together, from messages of one type: the same goal in steps, say. The first is
/// the one on offer.
class AchievementGroup {
public:
    /// Each achievement that a message moved on, with its progress from before.
    using Progressed = std::map<std::shared_ptr<Achievement>, int>;

    explicit AchievementGroup(std::vector<std::shared_ptr<Achievement>> achievements)
        : achievements(std::move(achievements)) {}

    std::vector<std::shared_ptr<Achievement>> achievements;

    // Both throw for an empty group.
    Achievement& availableAchievement() const;
    std::string name() const { return availableAchievement().description().name(); }

    /// Whether any of them counts the message.
    bool Supports(const IGameEventMessage& message) const;

    /// When any of them counts the message, every one of them takes it.
    Progressed TryProgress(const IGameEventMessage& message);

    void Reset();
};

/// Orders lists for the player: rewards to collect first, then those under way, then those done with.
namespace AchievementCompareUtils {

/// Below 0 when `a` goes first.
int CompareAchievements(const Achievement& a, const Achievement& b);

/// By the achievements on offer.
int CompareGroups(const AchievementGroup& g, const AchievementGroup& h);

} // namespace AchievementCompareUtils
