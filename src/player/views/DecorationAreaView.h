#pragma once

#include <memory>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class DecorationAreaItem;
class DecorationAreaTask;
class DecorationTaskComponent;
class SetTaskCustomizationValidationCommand;

/// The root of an area's template: the picture, with each task in the look that the player has earned.
class DecorationAreaView final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<DecorationAreaView>& type);

    /// Raised from inside `SetArea` when every look loads at once, so subscribe first.
    Event<> Ready;

    /// Follows every `UpdateTask`, also one that failed.
    Event<> TaskCustomizationChanged;

    const std::shared_ptr<DecorationAreaItem>& area() const { return area_; }
    bool isReady() const { return isReady_; }
    bool settingCustomization() const { return settingCustomization_; }

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// The object must stay active until `Ready`.
    void SetArea(std::shared_ptr<DecorationAreaItem> area);

    /// Gives a task that has just been bought its new look, and plays the change.
    void UpdateTask(const DecorationAreaTask& task);

    /// Moves the area's canvas to that order, and its effects along with it.
    void SetSortingOrder(int sortingOrder);

private:
    void OnCreate() override;

    Routine SetUpTasks();
    bool TrySetFirstCustomization(const DecorationAreaTask& task);
    Ref<DecorationTaskComponent> FindTaskComponent(int taskId) const;
    void OnRefreshCustomizationCompleted(DecorationTaskComponent& component);

    std::vector<Ref<DecorationTaskComponent>> taskComponents_;

    Ref<SetTaskCustomizationValidationCommand> setCustomizationCommand_;
    std::shared_ptr<DecorationAreaItem> area_;
    bool settingCustomization_ = false;
    bool isReady_ = false;
};
