#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class DecorationAreaController;
class DecorationAreaItem;
class IAccountManager;
class Label;

/// Keeps the badge on the tasks button up to date: how many tasks the player can pay for, or that all are
/// done.
class TasksButton final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<TasksButton>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;

    void Refresh();
    std::size_t CountAffordableTasks(const DecorationAreaItem& area) const;

    Ref<SceneObject> areaCompleteIndicator_;
    Ref<SceneObject> countContainer_;
    Ref<Label> countLabel_;

    Ref<IServiceLocator> serviceLocator_;
    Ref<DecorationAreaController> controller_;
    Ref<IAccountManager> accountManager_;
};
