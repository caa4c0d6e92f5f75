#pragma once

#include "foundation/saves/IGameDataStore.h"
#include "host/core/Log.h"

namespace Corvantine::Serialization {

/// Saves go to the primary store. The backup gets each record that the primary has loaded, and is loaded
/// instead when the primary cannot be: so it only ever holds a record that is known to read back.
template <class TData>
class BackupHandlerGameDataStore final : public IGameDataStore<TData>, public Tracked {
public:
    using Store = std::shared_ptr<IGameDataStore<TData>>;

    BackupHandlerGameDataStore(Store primaryStore, Store backupStore)
        : primaryStore_(std::move(primaryStore)), backupStore_(std::move(backupStore)) {}

    Task<std::shared_ptr<TData>> LoadGameAsync(std::stop_token token = {}) override {
        return Load(primaryStore_, backupStore_, token);
    }

    Task<> SaveGameAsync(const std::shared_ptr<const TData>& gameData, std::stop_token token = {}) override {
        return primaryStore_->SaveGameAsync(gameData, token);
    }

    Task<> SetAsideAsync() override { return SetAside(primaryStore_, backupStore_); }

private:
    using Loading = Task<std::shared_ptr<TData>>;

    static Loading Load(Store primary, Store backup, std::stop_token token) {
        const Loading primaryLoad = primary->LoadGameAsync(token);
        try {
            std::shared_ptr<TData> record = co_await primaryLoad;
            SaveBackup(backup, record);
            co_return record;
        } catch (const IOException&) {
        } catch (const InvalidOperationException&) {
        }
        const Loading backupLoad = backup->LoadGameAsync(token);
        std::shared_ptr<TData> record = co_await backupLoad;
        Log::Warning("[BackupHandlerGameDataStore.Load] The backup was loaded in place of the save: {}",
                     MessageOf(primaryLoad.failure()));
        co_return record;
    }

    static Task<> SaveBackup(Store backup, std::shared_ptr<const TData> record) {
        try {
            const Task<> save = backup->SaveGameAsync(record);
            co_await save;
        } catch (...) {
            Log::Failure("Backup save", std::current_exception());
        }
    }

    /// Both begin at once, so a save that is asked for next comes after both.
    static Task<> SetAside(Store primary, Store backup) {
        const Task<> primaryMove = primary->SetAsideAsync();
        const Task<> backupMove = backup->SetAsideAsync();
        co_await primaryMove;
        co_await backupMove;
    }

    Store primaryStore_;
    Store backupStore_;
};

} // namespace Corvantine::Serialization
