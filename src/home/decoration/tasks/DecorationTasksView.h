#pragma once

#include "host/core/BoundEvent.h"
#include "shell/views/View.h"

class DecorationAreaController;
class DecorationAreaTask;
class DecorationTaskEntry;

/// The active area's task list, built afresh each time it is shown: first what was bought since the last
/// look, then what is on offer.
class DecorationTasksView final : public View {
public:
    static void Describe(TypeBuilder<DecorationTasksView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void OnAreaProgressBarUpdateComplete();
    void ClearEntries();

private:
    void OnEnable() override;

    Ref<DecorationTaskEntry> CreateEntry(Ref<DecorationAreaTask> task) const;
    void OnEntryTickedOff(DecorationTaskEntry& entry);

    Ref<DecorationTaskEntry> defaultEntryPrefab_;
    Ref<SceneObject> entryContainer_;
    BoundEvent<> taskCompletedAnimationStartedEvent_;

    Ref<DecorationAreaController> controller_;
};
