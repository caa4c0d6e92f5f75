/*
 * Declares the commands that change decoration tasks and areas. For tasks, TaskValidationCommand
 * fixes the steps, and its subclasses supply only the condition, the change and the price. Both
 * area commands work from an area description and keep what the last success produced for the
 * caller to read.
 */
#pragma once

#include "player/progress/DecorationAreaItem.h"
#include "player/validation/ValidationCommand.h"

/// Changes one task, perhaps for a price. Fails when the task is in no area that the player holds.
class TaskValidationCommand : public ValidationCommand {
protected:
    void Run(const DecorationAreaTaskDescription& taskDescription, const Callback& success,
             const Callback& fail);

    // Usable only after Run has set the reference.
    const DecorationAreaTaskDescription& taskDescription() const { return *taskDescription_; }

private:
    // Asked of the live task only; the saved one is changed without a second test.
    virtual bool CanChange(const DecorationTaskState& task) const = 0;
    // Called once for the live task and once for the saved one, so the result must rest on nothing
    // that differs between the two calls.
    virtual void Change(DecorationTaskState& task) const = 0;

    /// Null when the change is free.
    virtual const CostsDescription* costs() const { return nullptr; }

    bool TryChangeModel() final;
    void OfflineValidation() final;
    DecorationAreaItemNode* FindSavedArea() const;

    // Set anew by each Run. The area may be null, the task may not.
    Ref<const DecorationAreaTaskDescription> taskDescription_;
    Ref<DecorationAreaItemDescription> areaDescription_;
};

// Completes a task and charges its costs. A task that is complete is refused, so a repeated run
// does not charge again.
class CompleteTaskValidationCommand final : public TaskValidationCommand {
public:
    void Run(const DecorationAreaTaskDescription& task, const Callback& success = {},
             const Callback& fail = {}) {
        TaskValidationCommand::Run(task, success, fail);
    }

private:
    bool CanChange(const DecorationTaskState& task) const override { return !task.isComplete; }
    void Change(DecorationTaskState& task) const override { task.isComplete = true; }
    const CostsDescription* costs() const override { return &taskDescription().costs; }
};

/// Picks the look of a completed task; an empty one clears it.
class SetTaskCustomizationValidationCommand final : public TaskValidationCommand {
public:
    void Run(const DecorationAreaTaskDescription& task, Ref<DecorationCustomizationDescription> customization,
             const Callback& success = {}, const Callback& fail = {});

private:
    bool CanChange(const DecorationTaskState& task) const override { return task.isComplete; }
    void Change(DecorationTaskState& task) const override;
    const CostsDescription* costs() const override;

    Ref<DecorationCustomizationDescription> customizationDescription_;
};

// Sets the seen flag on a completed task, free of charge. Running it again succeeds and leaves the
// flag as it is.
class MarkTaskCompleteSeenValidationCommand final : public TaskValidationCommand {
public:
    void Run(const DecorationAreaTaskDescription& task, const Callback& success = {},
             const Callback& fail = {}) {
        TaskValidationCommand::Run(task, success, fail);
    }

private:
    bool CanChange(const DecorationTaskState& task) const override { return task.isComplete; }
    void Change(DecorationTaskState& task) const override { task.hasCompleteBeenSeen = true; }
};

// Gives the player an area at no cost. Fails when either record holds it already, and
// unlockedArea() then keeps its former value.
class UnlockAreaValidationCommand final : public ValidationCommand {
public:
    void Run(const DecorationAreaItemDescription& areaDescription, const Callback& success = {},
             const Callback& fail = {});

    /// From the last run that succeeded.
    const std::shared_ptr<DecorationAreaItem>& unlockedArea() const { return unlockedArea_; }

private:
    bool TryChangeModel() override;
    void OfflineValidation() override;

    Ref<const DecorationAreaItemDescription> areaDescription_;
    std::shared_ptr<DecorationAreaItem> unlockedArea_;
};

/// Completes an area whose counted tasks are all done, and gives its rewards.
class CompleteAreaValidationCommand final : public ValidationCommand {
public:
    void Run(const DecorationAreaItemDescription& areaDescription, const Callback& success = {},
             const Callback& fail = {});

    /// From the last run that succeeded.
    const Rewards& rewards() const { return rewards_; }

private:
    bool TryChangeModel() override;
    void OfflineValidation() override;
    DecorationAreaItemNode* FindSavedArea() const;

    Ref<const DecorationAreaItemDescription> areaDescription_;
    Rewards rewards_;
};
