#pragma once

#include <memory>
#include <string>

#include "foundation/descriptions/Description.h"
#include "player/rewards/RewardsDescription.h"

class Achievement;

/// A goal that counts game events up to `completeValue`, and the reward for reaching it.
class AchievementDescription : public Description {
public:
    static void Describe(TypeBuilder<AchievementDescription>& type);

    int completeValue = 0;
    RewardsDescription rewards;

    // The same achievement with each social platform. Empty where it has none.
    std::string googlePlayGameServicesId;
    std::string gameCenterId;

    /// A text key: "<asset name>_description".
    std::string detailText() const;

    /// By `completeValue`.
    virtual int CompareTo(const AchievementDescription& other) const;

    virtual std::shared_ptr<Achievement> CreateAchievement() const = 0;

    void Check() const override;

protected:
    AchievementDescription() = default;
};

/// The description of one kind of achievement, which it makes. `TAchievement` is made from this description.
template <class TAchievement>
class TypedAchievementDescription : public AchievementDescription {
public:
    std::shared_ptr<Achievement> CreateAchievement() const override {
        // Throws when the achievement takes a description of another class.
        return std::make_shared<TAchievement>(
            dynamic_cast<const typename TAchievement::DescriptionType&>(*this));
    }

protected:
    TypedAchievementDescription() = default;
};
