#pragma once

#include <memory>
#include <string>

#include "host/core/Exceptions.h"
#include "player/rewards/Reward.h"
#include "services/achievements/AchievementDescription.h"
#include "services/achievements/IGameEventMessage.h"

class LocalUser;
struct AchievementNode;
struct AchievementProgressNode;
struct LocalUserNode;

/// The player's progress towards one achievement, and whether its reward has been collected.
class Achievement : public Tracked {
public:
    explicit Achievement(const AchievementDescription& description) : description_(&description) {}

    const AchievementDescription& description() const { return *description_; }

    int progressValue() const { return progressValue_; }

    /// Kept within 0 and `completeValue`.
    void SetProgressValue(int progressValue);

    bool rewardCollected() const { return rewardCollected_; }
    void SetRewardCollected(bool rewardCollected) { rewardCollected_ = rewardCollected; }

    int id() const { return description_->Id(); }
    std::string name() const { return description_->name(); }
    const RewardsDescription& rewards() const { return description_->rewards; }
    int completeValue() const { return description_->completeValue; }

    /// From 0 to 100.
    float percentCompleted() const;

    /// Sets the progress that comes nearest, halves to the even one.
    void SetPercentCompleted(float percentCompleted);

    bool isCompleted() const { return progressValue_ >= completeValue(); }
    bool canBeCollected() const { return isCompleted() && !rewardCollected_; }

    /// "3/10".
    virtual std::string progress() const;

    /// Whether the message counts. A completed achievement counts nothing more.
    virtual bool Supports(const IGameEventMessage& message) const = 0;

    /// How much the message adds.
    virtual int CalculateProgression(const IGameEventMessage& message) const = 0;

    /// Back to no progress, with the reward not collected.
    void Reset();

    // Each rolls the rewards afresh.
    Rewards CreateRewards(const LocalUser& user) const { return rewards().CreateRewards(user); }
    Rewards CreateRewards(const LocalUserNode& record) const { return rewards().CreateRewards(record); }

    /// Null changes nothing.
    void ReadSaveData(const AchievementNode* node);
    std::shared_ptr<AchievementNode> WriteSaveData() const;
    std::shared_ptr<AchievementProgressNode> WriteProgressData() const;

private:
    Ref<const AchievementDescription> description_;
    int progressValue_ = 0;
    bool rewardCollected_ = false;
};

/// An achievement that counts messages of type `TMessage`, with a description of type `TDescription`. By
/// default each message that it supports counts 1.
template <std::derived_from<AchievementDescription> TDescription,
          std::derived_from<IGameEventMessage> TMessage>
class TypedAchievement : public Achievement {
public:
    using DescriptionType = TDescription;

    explicit TypedAchievement(const TDescription& description) : Achievement(description) {}

    const TDescription& description() const {
        return static_cast<const TDescription&>(Achievement::description());
    }

    bool Supports(const IGameEventMessage& message) const override {
        const auto* const counted = dynamic_cast<const TMessage*>(&message);
        return !isCompleted() && counted && SupportsImpl(*counted);
    }

    /// Throws for a message of another type.
    int CalculateProgression(const IGameEventMessage& message) const override {
        const auto* const counted = dynamic_cast<const TMessage*>(&message);
        if (!counted)
            throw InvalidOperationException("The achievement " + name() +
                                            " does not count a message of this type.");
        return CalculateProgressionImpl(*counted);
    }

protected:
    virtual bool SupportsImpl(const TMessage&) const { return true; }
    virtual int CalculateProgressionImpl(const TMessage&) const { return 1; }
};
