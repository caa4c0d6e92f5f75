/*
 * Declares the debug service for play without a server, which edits the saved record held by
 * `OfflineUserService` and has the validation service flush it.
 */
#pragma once

#include "player/user/IDebugService.h"

class IValidationService;
class OfflineUserService;
struct LocalUserNode;

class OfflineDebugService final : public Tracked, public IDebugService {
public:
    OfflineDebugService(Ref<IValidationService> validationService,
                        Ref<IDescriptionDatabase> descriptionDatabase, Ref<OfflineUserService> userService)
        : validationService_(validationService),
          descriptionDatabase_(descriptionDatabase),
          userService_(userService) {}

    void AddItem(const BaseItem& item) override;
    void AddItem(const ItemDescription& description, int count) override;
    void AddItems(const Items& items) override;
    void SetItemCount(const ItemDescription& description, int count) override;
    void OffsetTime(int offsetSeconds) override;
    void ResetTimeOffset() override;
    void ResetAchievement(const Achievement& achievement) override;
    void ResetGame(std::function<void()> callback) override;
    void CompleteTask(const DecorationAreaTaskDescription& task) override;
    void CompleteTasks(std::span<const Ref<DecorationAreaTaskDescription>> tasks) override;

private:
    // Fetched anew for each edit and not kept, because `ResetUser` puts another record object in
    // its place. There must be a record by then, as the pointer is dereferenced unchecked.
    LocalUserNode& record() const;

    /// Does nothing for a task of an area that is still locked.
    void MarkComplete(const DecorationAreaTaskDescription& task);

    Ref<IValidationService> validationService_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    // The concrete service, not `IOfflineUserService`, because new items need its `uidPool`.
    Ref<OfflineUserService> userService_;
};
