/*
 * Holds the one saved record in memory and moves it to and from the store. `InitializeAsync` comes
 * first and may leave no record; `GetOrCreateUser` then makes and saves a new one before it
 * answers. Later changes are made to the record in place, and `Flush` writes them out, one save at
 * a time.
 */
#include "player/user/OfflineUserService.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/Log.h"
#include "player/items/InitialItemsDescription.h"
#include "player/user/IUserManager.h"
#include "shell/settings/GameConstants.h"

namespace {

/// Belongs to no object, so a failure is reported even when the service has gone.
Task<> SaveOrLog(std::shared_ptr<OfflineUserService::Store> store, std::shared_ptr<LocalUserNode> record) {
    try {
        const Task<> save = store->SaveGameAsync(record);
        co_await save;
    } catch (...) {
        Log::Failure("OfflineUserService.Flush", std::current_exception());
    }
}

} // namespace

OfflineUserService::~OfflineUserService() {
    // The flag is still set only when a save was asked for during another and the loop has not
    // taken it up yet.
    if (shouldFlush_) SaveOrLog(gameDataStore_, localUserNode_);
}

Task<> OfflineUserService::InitializeAsync() {
    localUserNode_ = nullptr;
    try {
        const auto load = gameDataStore_->LoadGameAsync();
        // Assigned only if the load succeeds, so after either exception below the record stays
        // null; other exceptions reach the caller.
        localUserNode_ = co_await load;
    } catch (const IOException&) {
    } catch (const InvalidOperationException&) {
    }
}

void OfflineUserService::GetOrCreateUser(const std::string&, UserCallback callback) {
    AnswerWithUser(std::move(callback));
}

Task<> OfflineUserService::AnswerWithUser(UserCallback callback) {
    UserResultNode result;
    try {
        if (!localUserNode_) {
            const Task<> reset = ReplaceUnusableUser();
            co_await reset;
        }
        // Registers the uids already in use, so the pool does not hand them to new items.
        for (const ItemNode* const item : OfType<const ItemNode>(NodesOf(localUserNode_->items)))
            uidPool_.RegisterId(item->uid);
        result.userNode = localUserNode_;
    } catch (...) {
        Log::Failure("OfflineUserService.GetOrCreateUser", std::current_exception());
        result.error = IUserManager::LoadError;
    }
    // Outside the `try`, so that an exception from the callback is not reported as a failed load.
    callback(result);
}

Task<> OfflineUserService::ResetUser() {
    uidPool_.Reset();
    auto record = std::make_shared<LocalUserNode>();
    record->userId = record->analyticsId = record->secret = GameConstants::OFFLINE_USER_ID;
    record->friendCode = GameConstants::OFFLINE_FRIEND_CODE;
    record->items.emplace();
    // Without such a description the new player starts with the empty list set above.
    if (const auto initialItems = descriptionDatabase_->FindDescription<InitialItemsDescription>()) {
        record->items = initialItems->CreateItemNodes(uidPool_);
    }
    // In place before the save has finished; the returned task covers only the writing.
    localUserNode_ = record;
    return gameDataStore_->SaveGameAsync(record);
}

Task<> OfflineUserService::ReplaceUnusableUser() {
    const Task<> setAside = gameDataStore_->SetAsideAsync();
    // If this throws, `ResetUser` is not reached, so the old files are not written over.
    co_await setAside;
    const Task<> reset = ResetUser();
    co_await reset;
}

void OfflineUserService::Flush() {
    shouldFlush_ = true;
    if (!isFlushing_) SaveWhileAsked();
}

Task<> OfflineUserService::SaveWhileAsked() {
    isFlushing_ = true;
    // The flag is cleared before the save, not after, so a request that comes in meanwhile sets it
    // again: three calls during one save lead to a single further round.
    while (std::exchange(shouldFlush_, false)) {
        // `SaveOrLog` catches a failed save, so the loop goes on and `isFlushing_` is cleared at
        // its end; otherwise later flushes would never start a save.
        const Task<> save = SaveOrLog(gameDataStore_, localUserNode_);
        co_await save;
    }
    isFlushing_ = false;
}
