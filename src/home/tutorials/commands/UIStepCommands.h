#pragma once

#include <vector>

#include "foundation/descriptions/CheckedName.h"
#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Ref.h"

class UITagManager;

// What tutorials do with tagged pieces of UI. A tag that nothing on the screen carries is logged, and
// skipped.

/// Draws the first renderer on or below an active tagged object in that order.
class SetSortingOrderStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<SetSortingOrderStepCommand>& type);

    UITagName tagName;
    int sortingOrder = 0;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<UITagManager> tagManager_;
};

/// Shows or hides every object with these tags, hidden ones included.
class SetUIVisibleStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<SetUIVisibleStepCommand>& type);

    bool isVisible = false;
    std::vector<UITagName> tags;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<UITagManager> tagManager_;
};

/// Switches the controls of every object with these tags on or off, and has them refresh their look.
class ToggleInteractableUIStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<ToggleInteractableUIStepCommand>& type);

    std::vector<UITagName> tagNames;
    bool interactive = false;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<UITagManager> tagManager_;
};

/// Locks or unlocks the first object with each tag.
class ToggleLockableUIStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<ToggleLockableUIStepCommand>& type);

    bool lockUI = false;
    std::vector<UITagName> uiTagNames;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<UITagManager> tagManager_;
};
