/*
 * Keeps the level and the block boosters for the next play, and works out a default when asked for
 * one that was not set. A default is stored just like a choice, so later calls return the same one
 * until `Clear` or a setter replaces it. `AssignServices` has to run first, since defaults come
 * from the account and the description database.
 */
#include "gameplay/flow/LevelController.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterBlockKinds.h"
#include "gameplay/pieces/PiecePalette.h"
#include "host/core/Exceptions.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/LevelPackItem.h"

void LevelController::AssignServices(IServiceLocator& serviceLocator) {
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

void LevelController::Clear() {
    levelDescription_ = nullptr;
    // Not the same as an empty list, which would count as a choice and keep the null boosters from
    // being filled in.
    blockBoosterItemDescriptions_.reset();
}

Ref<LevelDescription> LevelController::GetLevel() {
    if (!levelDescription_) {
        const auto pack = accountManager_->localUser()->FindItem<LevelPackItem>();
        // When no level is found the field stays empty, and the next call looks again.
        if (pack) levelDescription_ = pack->GetNextUncompletedLevel().As<LevelDescription>();
    }
    return levelDescription_;
}

void LevelController::SetLevel(Ref<LevelDescription> level) {
    // An empty reference brings back the default choice.
    levelDescription_ = level;
}

const LevelController::BlockBoosters& LevelController::GetBlockBoosters() {
    if (!blockBoosterItemDescriptions_) {
        const Ref<BlockBoosterItemDescription> none = FindNullBooster();
        // Every slot refers to the same null booster.
        blockBoosterItemDescriptions_ = BlockBoosters(PiecePalette::Size, none);
    }
    return *blockBoosterItemDescriptions_;
}

void LevelController::SetBlockBoosters(BlockBoosters boosters) {
    blockBoosterItemDescriptions_ = std::move(boosters);
}

Ref<BlockBoosterItemDescription> LevelController::FindNullBooster() const {
    const auto nullBlock = descriptionDatabase_->FindDescription<NullBoosterBlockDescription>();
    const Ref<BlockBoosterItemDescription> booster =
        nullBlock ? descriptionDatabase_->FindDescription<BlockBoosterItemDescription>(
                        [&](const BlockBoosterItemDescription& each) {
                            // Compares addresses, so the booster must refer to the very block
                            // object found above.
                            return each.blockDescription.get() == nullBlock.get();
                        })
                  : nullptr;
    // Reached both when the null block is missing and when no booster refers to it.
    if (!booster) {
        throw InvalidOperationException(
            "[LevelController.GetBlockBoosters] The balance data needs one BlockBoosterItemDescription whose "
            "blockDescription is the NullBoosterBlockDescription.");
    }
    return booster;
}
