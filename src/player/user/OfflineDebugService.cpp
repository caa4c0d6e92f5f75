/*
 * Applies a developer's edits straight to the record that the user service holds, then asks the
 * validation service to write it out; the live user is not touched. Resetting the game goes
 * through the user service instead, which replaces the record and saves it. Every edit made
 * through `record()` needs a record that has been loaded or made.
 */
#include "player/user/OfflineDebugService.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/user/OfflineUserService.h"
#include "player/validation/IValidationService.h"

void OfflineDebugService::AddItem(const BaseItem& item) {
    LocalUserNodeExtensions::AddItem(record(), item);
    validationService_->ForceFlush();
}

void OfflineDebugService::AddItem(const ItemDescription& description, int count) {
    // The uid comes from the user service's own pool, where the uids of the loaded items are
    // registered, so a new item does not take one of theirs.
    LocalUserNodeExtensions::AddItem(record(), description, userService_->uidPool(), count);
    validationService_->ForceFlush();
}

void OfflineDebugService::AddItems(const Items& items) {
    for (const auto& item : items) LocalUserNodeExtensions::AddItem(record(), *item);
    validationService_->ForceFlush();
}

void OfflineDebugService::SetItemCount(const ItemDescription& description, int count) {
    // Makes the item if the record has none, so even a count of 0 can leave a new item behind.
    const ItemNode& item =
        LocalUserNodeExtensions::FindOrCreateItem(record(), description, userService_->uidPool());
    auto* const stack = ItemNodeExtensions::FindComponent<StackableComponentNode>(item);
    const auto* const limits = description.FindComponentDescription<StackableComponentDescription>();
    // The count is set within the description's limits; an item that does not stack is left as it
    // was found or made.
    if (stack && limits) StackableComponentNodeExtensions::SetCount(*stack, *limits, count);
    validationService_->Flush();
}

void OfflineDebugService::OffsetTime(int offsetSeconds) {
    record().debugTimeOffset += static_cast<float>(offsetSeconds);
    validationService_->ForceFlush();
}

void OfflineDebugService::ResetTimeOffset() {
    record().debugTimeOffset = 0;
    validationService_->ForceFlush();
}

void OfflineDebugService::ResetAchievement(const Achievement& achievement) {
    validationService_->ReportAchievementsProgress(std::array{&achievement});
}

void OfflineDebugService::ResetGame(std::function<void()> callback) {
    userService_->ResetUser().Then(this, [callback](const Task<>& reset) {
        // Taken before the callback runs, so if this throws, the callback is not called.
        reset.TakeResult();
        if (callback) callback();
    });
}

void OfflineDebugService::CompleteTask(const DecorationAreaTaskDescription& task) {
    MarkComplete(task);
    validationService_->Flush();
}

void OfflineDebugService::CompleteTasks(std::span<const Ref<DecorationAreaTaskDescription>> tasks) {
    // Marks them all first, so the whole list needs one flush.
    for (const auto& task : tasks) MarkComplete(*task);
    validationService_->Flush();
}

LocalUserNode& OfflineDebugService::record() const {
    return *userService_->localUserNode();
}

void OfflineDebugService::MarkComplete(const DecorationAreaTaskDescription& task) {
    // A task does not lead to its area, so the area is found by asking each description whether it
    // has the task.
    const auto area = descriptionDatabase_->FindDescription<DecorationAreaItemDescription>(
        [&](const DecorationAreaItemDescription& candidate) { return candidate.HasTask(task); });
    auto* const saved =
        area ? LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(record(), area->Id()) : nullptr;
    // A task not yet in the saved area gets a node of its own here. With no matching area, or none
    // saved, nothing changes.
    if (saved) FindOrAddNodeById(saved->tasks, task.Id()).isComplete = true;
}
