#pragma once

#include "host/core/Event.h"
#include "player/progress/LevelPackItem.h"
#include "player/validation/ValidationCommand.h"

/// Changes the status of one level. Fails when the level is in no pack that the player holds.
class LevelValidationCommand : public ValidationCommand {
public:
    void Run(const BaseLevelDescription& levelDescription, const Callback& success = {},
             const Callback& fail = {});

protected:
    const LevelPackItemDescription& levelPackItemDescription() const { return *levelPackItemDescription_; }

    bool TryChangeModel() override;
    void OfflineValidation() override;

private:
    virtual void Change(LevelStatus& status) const = 0;

    LevelPackItemNode* FindSavedPack() const;

    Ref<const BaseLevelDescription> levelDescription_;
    Ref<LevelPackItemDescription> levelPackItemDescription_;
};

class AttemptLevelValidationCommand final : public LevelValidationCommand {
    void Change(LevelStatus& status) const override;
};

/// Also gives the pack's level rewards.
class CompleteLevelValidationCommand final : public LevelValidationCommand {
public:
    Event<const Rewards&> RewardsApplied;

private:
    void Change(LevelStatus& status) const override { status.isCompleted = true; }
    bool TryChangeModel() override;
    void OfflineValidation() override;

    Rewards rewards_;
};
