#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"

class DecorationAreaView;
class ViewManager;

/// Waits until a task of the home screen's area has its new look in place. It listens from before its start
/// commands, which may be what buys the task; while the area is still loading, from once it is there.
class WaitForDecorationTaskAnimation final : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<WaitForDecorationTaskAnimation>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    void CleanUp() override;
    Routine HookWhenAreaIsReady();
    void Hook();
    void OnTaskCustomizationChanged();

    Ref<ViewManager> viewManager_;
    Ref<DecorationAreaView> areaView_;
    RoutineHandle waitingForArea_;
};
