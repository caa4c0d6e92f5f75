#pragma once

#include <memory>
#include <vector>

#include "foundation/Names.h"
#include "foundation/saves/IGameDataStore.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "player/account/ISocialPlatformManager.h"

class AccountAnalyticsManager;
class AdManager;
class AnalyticsSuite;
class GameActionQueue;
class GamePerformanceAnalytics;
class IAccountManager;
class IAccountService;
class IUserService;
class IValidationService;
class MainController;
class SceneObject;
class WebServiceRequestManager;
struct LocalUserNode;

namespace Corvantine::Time {
class IGameDateTime;
}

/// All that one start of the game builds. It owns each service, and destroys them in the opposite order, so a
/// restart leaves nothing behind.
class GameServices final : public Tracked {
public:
    explicit GameServices(MainController& mainController);
    ~GameServices() override;

    /// The order is fixed: a search of the locator finds whichever was registered first.
    Task<> Build();

    // The launcher's
    Ref<ICoroutineManager> coroutineManager;
    Ref<Corvantine::Time::IGameDateTime> gameDateTime;
    Ref<IAssetManager> assetManager;
    Ref<AnalyticsSuite> analyticsSuite;

    // Each is empty until `Build` has got that far.
    Ref<GameActionQueue> gameActionQueue;
    Ref<IDescriptionDatabase> descriptionDatabase;
    Ref<ILocalization> localization;
    Ref<IUserService> userService;
    Ref<IAccountService> accountService;
    Ref<IValidationService> validationService;
    Ref<WebServiceRequestManager> webServiceRequestManager;
    Ref<AdManager> adManager;
    Ref<IAccountManager> accountManager;

    /// The sign-in platforms that the account manager was given; none in the game as it ships.
    SocialPlatformManagers socialPlatformManagers;
    Ref<GamePerformanceAnalytics> gamePerformanceService;

private:
    /// Makes a service that the locator does not know of.
    template <class T, class... Arguments>
    Ref<T> Make(Arguments&&... arguments);

    template <class T, class... Arguments>
    Ref<T> MakeAndRegister(Arguments&&... arguments);

    void Register(const Ref<Tracked>& service);

    void BuildSaveStore();
    Task<> BuildDescriptions();
    void BuildLocalization();
    void BuildWebServices();
    Task<> BuildOfflineServices();
    void BuildSocialPlatforms();
    void BuildAds();
    void BuildAccount();
    void BuildCustomServices();
    void RegisterCommands();
    void BuildUI();
    void BuildTutorials();

    MainController& mainController_;
    std::vector<std::shared_ptr<Tracked>> owned_;
    std::shared_ptr<Corvantine::Serialization::IGameDataStore<LocalUserNode>> gameDataStore_;
    std::shared_ptr<IAssetRequest> linkerRequest_;
    Ref<AccountAnalyticsManager> accountAnalyticsManager_;
    Ref<SceneObject> tooltipManagerObject_;
    Ref<SceneObject> webServicesObject_;
};
