/*
 * Changes a level's status in the live user and then in the saved record, by the same virtual
 * Change. Run finds the pack that has the level, TryChangeModel refuses when either record lacks
 * that pack, and OfflineValidation relies on that test having passed. Completing a level also
 * applies the pack's level rewards to both records.
 */
#include "player/validation/LevelCommands.h"

#include <limits>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/Log.h"
#include "player/items/LocalUser.h"
#include "player/record/LocalUserNodeExtensions.h"

void LevelValidationCommand::Run(const BaseLevelDescription& levelDescription, const Callback& success,
                                 const Callback& fail) {
    levelDescription_ = &levelDescription;
    levelPackItemDescription_ = descriptionDatabase().FindDescription<LevelPackItemDescription>(
        [&](const LevelPackItemDescription& pack) { return pack.HasLevel(levelDescription); });
    ValidationCommand::Run(success, fail);
}

bool LevelValidationCommand::TryChangeModel() {
    if (!levelPackItemDescription_ || !FindSavedPack()) return false;
    const auto pack = localUser().FindItem<LevelPackItem>(levelPackItemDescription_->Id());
    if (pack) Change(pack->FindOrAddLevelStatus(*levelDescription_));
    return pack != nullptr;
}

void LevelValidationCommand::OfflineValidation() {
    Change(FindOrAddNodeById(FindSavedPack()->levels, levelDescription_->Id()));
}

LevelPackItemNode* LevelValidationCommand::FindSavedPack() const {
    return LocalUserNodeExtensions::FindItem<LevelPackItemNode>(localUserNode(),
                                                                levelPackItemDescription_->Id());
}

void AttemptLevelValidationCommand::Change(LevelStatus& status) const {
    // Stops at the largest int, since going past it would be signed overflow, which is undefined
    // behaviour.
    if (status.attempts < std::numeric_limits<int>::max()) ++status.attempts;
}

bool CompleteLevelValidationCommand::TryChangeModel() {
    // The rewards are applied only after the base has found and changed the level.
    if (!LevelValidationCommand::TryChangeModel()) return false;
    rewards_ = levelPackItemDescription().levelRewards.ApplyRewards(localUser());
    return true;
}

void CompleteLevelValidationCommand::OfflineValidation() {
    LevelValidationCommand::OfflineValidation();
    // Moved to a local, so that a listener that runs this command again cannot change the rewards
    // while they are being raised.
    const Rewards rewards = std::move(rewards_);
    LocalUserNodeExtensions::AddRewards(localUserNode(), rewards, uidPool());
    // The save is asked for after this, and a listener's failure must not cost the player the win.
    Log::Guarded("RewardsApplied", [&] { RewardsApplied.Raise(rewards); });
}
