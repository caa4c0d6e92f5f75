#pragma once

#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Ref.h"

class IAccountManager;
class ResourceItemDescription;

/// Makes sure that the player holds at least `requiredAmount` of an item, so that a tutorial can show it
/// being used. It gives only what is missing, and saves with the tutorial.
class GuaranteeEnoughResourceItemStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<GuaranteeEnoughResourceItemStepCommand>& type);

    Ref<ResourceItemDescription> itemDescription;
    int requiredAmount = 1;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<IServiceLocator> serviceLocator_;
    Ref<IAccountManager> accountManager_;
};

/// Buys the task of that id, as the tasks list would, and marks it as seen. One that the player cannot
/// afford fails as it would there.
class TryCompleteTaskStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<TryCompleteTaskStepCommand>& type);

    int taskId = 0;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<IServiceLocator> serviceLocator_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
};
