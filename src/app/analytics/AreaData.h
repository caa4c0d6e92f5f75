#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"
#include "player/rewards/Reward.h"

class AnalyticsSuite;
class DecorationAreaController;
class DecorationAreaItem;
class DecorationAreaTask;
class IAccountManager;
class MainController;

/// Reports the harbour's restoration: areas unlocked and completed, tasks completed, and the tasks that each
/// completion makes available. It lives in the home scene, beside the decoration controller.
class AreaData final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<AreaData>&) {}

    /// Takes the services of the home scene, and starts listening. It asks the main controller by itself when
    /// nobody has called this by its start.
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Unsubscribe();

    void OnAreaUnlocked(const std::shared_ptr<DecorationAreaItem>& area);
    void OnTaskCompleted(DecorationAreaTask& task);
    void OnAreaComplete(DecorationAreaItem& area, const Rewards& rewards);

    void RefreshAvailableTasks();

    /// Reports those available now that were not at the last refresh: all of them, when there was none.
    void SendNewUnlockedTasks();

    Ref<MainController> mainController_;
    Ref<DecorationAreaController> decorationController_;
    Ref<AnalyticsSuite> analyticsSuite_;
    Ref<IAccountManager> accountManager_;
    Ref<IServiceLocator> serviceLocator_;

    /// The active area's, at the last refresh; none when there was no active area.
    std::optional<std::vector<Ref<DecorationAreaTask>>> availableTasks_;
};
