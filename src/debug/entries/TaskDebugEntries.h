#pragma once

#include <vector>

#include "debug/entries/DebugEntry.h"

class DecorationAreaController;
class DecorationAreaTaskDescription;
class FormatLabel;

/// The tasks of the active area that the player could take on now. Without an area controller, or an active
/// area, there are none.
class CompleteAllActiveTasksDebugEntry final : public UserDebugEntry {
public:
    static void Describe(TypeBuilder<CompleteAllActiveTasksDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnPress() {}

    /// In the area's order: those without a requirement, and those whose requirement holds now.
    std::vector<Ref<DecorationAreaTaskDescription>> GetActiveTasks() const;

private:
    Ref<DecorationAreaController> areaController_;
};

/// The tasks of the active area that are not complete.
class CompleteAllAreaTasksDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<CompleteAllAreaTasksDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnPress() {}

    std::vector<Ref<DecorationAreaTaskDescription>> GetUnfinishedTasks() const;

private:
    Ref<DecorationAreaController> areaController_;
};

/// One task of the active area, by its id on the label. The meta-game tab makes one for each task to do.
class CompleteDecorationTaskDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<CompleteDecorationTaskDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnPress() {}

    const Ref<DecorationAreaTaskDescription>& taskDescription() const { return taskDescription_; }

    /// A new task is shown on the label.
    void SetTaskDescription(Ref<DecorationAreaTaskDescription> taskDescription);

private:
    Ref<FormatLabel> taskLabel_;
    Ref<DecorationAreaTaskDescription> taskDescription_;
    Ref<DecorationAreaController> areaController_;
};

/// Plays again how a task that is done changed the harbour. The meta-game tab makes one for each such task.
class ViewDecorationTaskAnimationDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<ViewDecorationTaskAnimationDebugEntry>& type);

    /// The first task component in the loaded scenes with that id plays its change, and the menu closes. With
    /// none, nothing happens.
    void OnPress();

    int taskId() const { return taskId_; }

    /// A new id is shown on the label.
    void SetTaskId(int taskId);

private:
    Ref<FormatLabel> taskLabel_;
    int taskId_ = 0;
};
