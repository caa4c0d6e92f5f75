/*
 * Declares the edits a debug tool can make to the saved record, together with an implementation
 * that ignores them all, for use where no editing should happen.
 */
#pragma once

#include <functional>
#include <span>

#include "player/items/BaseItem.h"

class Achievement;
class DecorationAreaTaskDescription;

/// A developer's edits to the saved record. They show in the live one after a restart.
class IDebugService {
public:
    virtual ~IDebugService() = default;

    virtual void AddItem(const BaseItem& item) = 0;
    virtual void AddItem(const ItemDescription& description, int count) = 0;
    virtual void AddItems(const Items& items) = 0;
    virtual void SetItemCount(const ItemDescription& description, int count) = 0;
    // Adds to the offset already there: 60 and then 30 give 90 seconds, until `ResetTimeOffset`
    // sets it back to 0.
    virtual void OffsetTime(int offsetSeconds) = 0;
    virtual void ResetTimeOffset() = 0;
    virtual void ResetAchievement(const Achievement& achievement) = 0;
    // The callback may be empty. `OfflineDebugService` runs it after the new record's save, but
    // `NullDebugService` drops it, so a caller can't count on being called back.
    virtual void ResetGame(std::function<void()> callback) = 0;
    virtual void CompleteTask(const DecorationAreaTaskDescription& task) = 0;
    virtual void CompleteTasks(std::span<const Ref<DecorationAreaTaskDescription>> tasks) = 0;
};

/// Does nothing, and calls nothing back.
class NullDebugService final : public Tracked, public IDebugService {
public:
    void AddItem(const BaseItem&) override {}
    void AddItem(const ItemDescription&, int) override {}
    void AddItems(const Items&) override {}
    void SetItemCount(const ItemDescription&, int) override {}
    void OffsetTime(int) override {}
    void ResetTimeOffset() override {}
    void ResetAchievement(const Achievement&) override {}
    void ResetGame(std::function<void()>) override {}
    void CompleteTask(const DecorationAreaTaskDescription&) override {}
    void CompleteTasks(std::span<const Ref<DecorationAreaTaskDescription>>) override {}
};
