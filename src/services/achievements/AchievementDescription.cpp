/*
 * Names an achievement's fields for its type, derives a text key from its name, orders it by the
 * size of its goal and refuses a goal that progress could not be divided by.
 */
#include "services/achievements/AchievementDescription.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

void AchievementDescription::Describe(TypeBuilder<AchievementDescription>& type) {
    type.Base<Description>()
        .Field("completeValue", &AchievementDescription::completeValue)
        .Field("rewards", &AchievementDescription::rewards)
        .Field("googlePlayGameServicesId", &AchievementDescription::googlePlayGameServicesId)
        .Field("gameCenterId", &AchievementDescription::gameCenterId);
}

std::string AchievementDescription::detailText() const {
    return fmt::format("{}_description", name());
}

int AchievementDescription::CompareTo(const AchievementDescription& other) const {
    // Gives -1, 0 or 1: 5 against 10 is 0 - 1. Unlike subtracting the values themselves, this
    // cannot overflow.
    return (completeValue > other.completeValue) - (completeValue < other.completeValue);
}

void AchievementDescription::Check() const {
    // Progress is shown as a share of it.
    if (completeValue <= 0) throw ArgumentException("an achievement needs a completeValue above 0");
    rewards.Check();
}
