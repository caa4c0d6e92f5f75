/*
 * Builds the services of one start of the game in a fixed order and takes them down again. `Build`
 * is a coroutine that runs its steps one after another and waits twice, for the descriptions and
 * for the user's data. Most services go through `Make`, which puts them in `owned_`; the public
 * references only point at them, and later steps read the fields that earlier ones filled. The
 * destructor first cuts events and references to objects that live longer, then empties `owned_`
 * from the back.
 */
#include "app/GameServices.h"

#include "app/MainController.h"
#include "foundation/actions/GameActionQueue.h"
#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/IAssetManager.h"
#include "foundation/descriptions/AssetManagerDescriptionLoader.h"
#include "foundation/descriptions/DescriptionDatabase.h"
#include "foundation/descriptions/ScriptableDescriptionLinker.h"
#include "foundation/localization/Localization.h"
#include "foundation/routines/ICoroutineManager.h"
#include "foundation/saves/BackupHandlerGameDataStore.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/LocalDataStorage.h"
#include "foundation/saves/NodeGameDataStore.h"
#include "foundation/time/GameDateTime.h"
#include "gameplay/boosters/UseContinueValidationCommand.h"
#include "gameplay/flow/LevelController.h"
#include "home/dialogue/DialogueService.h"
#include "home/dialogue/ManagedDialogueViewFactory.h"
#include "host/Application.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"
#include "host/scene/World.h"
#include "player/account/AccountManager.h"
#include "player/account/OfflineAccountService.h"
#include "player/tutorials/TutorialManager.h"
#include "player/user/OfflineUserService.h"
#include "player/user/UserManager.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/OfflineValidationService.h"
#include "player/validation/RechargeableCommands.h"
#include "player/validation/ResourceCommands.h"
#include "player/views/TooltipManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AccountAnalyticsManager.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"
#include "services/signin/SocialPlatformFactory.h"
#include "services/web/WebServiceRequestManager.h"
#include "shell/messages/GenericMessageManager.h"
#include "shell/settings/GameConstants.h"
#include "shell/settings/PrefName.h"
#include "shell/tags/UITagManager.h"
#include "shell/views/ViewManager.h"

namespace {

// Runs whenever a language has loaded. Objects that are not components, and components that are
// disabled, are passed over.
void LocalizeEverything() {
    for (const Ref<ILocalizable>& localizable : World::Get().FindAll<ILocalizable>()) {
        const Ref<Component> component = localizable.As<Component>();
        if (component && component->enabled()) localizable->Localize();
    }
}

template <class... Commands>
void RegisterEach(IValidationService& validationService) {
    (validationService.RegisterCommand<Commands>(), ...);
}

} // namespace

// These four belong to the launcher and must be in the locator already. They never enter `owned_`,
// so they outlive this object.
GameServices::GameServices(MainController& mainController) : mainController_(mainController) {
    const IServiceLocator& locator = mainController.serviceLocator();
    coroutineManager = locator.GetService<ICoroutineManager>();
    gameDateTime = locator.GetService<Corvantine::Time::IGameDateTime>();
    assetManager = locator.GetService<IAssetManager>();
    analyticsSuite = locator.GetService<AnalyticsSuite>();
}

// Tests each field because `Build` may have stopped part way. If the description linker is not
// found, for example, the action queue and the linker request exist, but there is no account
// manager and no localization.
GameServices::~GameServices() {
    if (accountAnalyticsManager_) accountAnalyticsManager_->Destroy();
    if (localization) localization->LanguageLoadedEvent().Unsubscribe(this);
    if (accountManager) {
        accountManager->AccountSelectedEvent.Unsubscribe(&mainController_);
        accountManager->NewAccountEvent.Unsubscribe(&mainController_);
        accountManager->Destroy();
    }
    if (adManager) adManager->Destroy();
    if (gameActionQueue) gameActionQueue->Reset();
    // The suite lives on after this object, so it must let go of the user's context and the
    // settings before their owners are destroyed below.
    if (analyticsSuite) analyticsSuite->SetContext(nullptr, nullptr);
    // Both scene objects are kept across scenes, so no scene change removes them. They go before
    // `owned_` is emptied, since their components were made to work with services from this start.
    if (tooltipManagerObject_) tooltipManagerObject_->DestroyImmediately();
    if (webServicesObject_) webServicesObject_->DestroyImmediately();
    while (!owned_.empty()) owned_.pop_back();
    // Released last: the database in `owned_` was built on the asset that this request loaded.
    if (linkerRequest_) linkerRequest_->Release();
}

template <class T, class... Arguments>
Ref<T> GameServices::Make(Arguments&&... arguments) {
    // The service joins `owned_` before it sees the locator, so its place in the teardown is fixed
    // by when it was made: whatever is made later is destroyed earlier.
    const auto service = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    owned_.push_back(service);
    // A consumer looks up its services here, so what it needs must be registered by now. Under
    // `MakeAndRegister` this happens before the service itself is registered, so it cannot find
    // itself.
    if constexpr (std::derived_from<T, IServiceConsumer>)
        service->AssignServices(mainController_.serviceLocator());
    return service.get();
}

template <class T, class... Arguments>
Ref<T> GameServices::MakeAndRegister(Arguments&&... arguments) {
    const Ref<T> service = Make<T>(std::forward<Arguments>(arguments)...);
    Register(service);
    return service;
}

void GameServices::Register(const Ref<Tracked>& service) {
    mainController_.serviceLocator().Register(service);
}

Task<> GameServices::Build() {
    // The queue comes first because the account manager and the tutorials are both handed it
    // further down.
    gameActionQueue = MakeAndRegister<GameActionQueue>(mainController_.serviceLocator());
    BuildSaveStore();
    const Task<> descriptions = BuildDescriptions();
    co_await descriptions;
    BuildLocalization();
    BuildWebServices();
    // Needs the save store and the description database, and must finish before `BuildAccount`,
    // which passes on the user, account and validation services made here.
    const Task<> offlineServices = BuildOfflineServices();
    co_await offlineServices;
    // Has to precede `BuildAccount`, which hands the finished list of platforms to the account
    // manager.
    BuildSocialPlatforms();
    BuildAds();
    BuildAccount();
    BuildCustomServices();
    RegisterCommands();
    BuildUI();
    BuildTutorials();
}

void GameServices::BuildSaveStore() {
    using namespace Corvantine::Serialization;
    const auto serializer = Json::JsonNodeSerializer::CreateStandard(Application::Get().productName);
    owned_.push_back(serializer);
    Register(serializer.get());

    // Makes one store per file in the data folder. Both share the serializer and accept only what
    // `LocalUserNode::IsRecord` recognizes.
    const auto storeIn = [&](std::string_view file) {
        const auto storage = std::make_shared<LocalDataStorage>(Platform::Get().files->dataFolder() / file);
        return std::make_shared<NodeGameDataStore<LocalUserNode>>(storage, serializer,
                                                                  LocalUserNode::IsRecord);
    };
    const auto store = std::make_shared<BackupHandlerGameDataStore<LocalUserNode>>(
        storeIn(GameConstants::GAME_SAVE_DATA_STORAGE_KEY),
        storeIn(GameConstants::GAME_SAVE_BACKUP_DATA_STORAGE_KEY));
    // Held by this member, not by `owned_`. Members are destroyed after the destructor's body, so
    // the store outlasts the services that save through it.
    gameDataStore_ = store;
    Register(store.get());
}

Task<> GameServices::BuildDescriptions() {
    using namespace Corvantine::Descriptions;
    const std::string path(GameConstants::DESCRIPTION_LINKER_PATH);
    const auto request = assetManager->LoadAssetAsync<ScriptableDescriptionLinker>(path);
    // Kept before the wait, so that the destructor can release the request even when the load
    // fails or `Build` goes no further.
    linkerRequest_ = request.untyped();
    co_await request;
    // A missing linker ends `Build` here; none of the later steps could do without the database.
    if (!request.asset()) throw Corvantine::AssetManagement::AssetNotFoundException(path);

    const auto loader = MakeAndRegister<AssetManagerDescriptionLoader>(assetManager);
    Register(request.asset());
    descriptionDatabase =
        MakeAndRegister<Corvantine::Descriptions::DescriptionDatabase>(request.asset(), loader);
    ::DescriptionDatabase::SetInstance(descriptionDatabase);
    // The teardown let go of the last run's settings, which died with its database.
    if (analyticsSuite)
        analyticsSuite->RenewSettings(
            descriptionDatabase->FindDescription<AnalyticsEventSettingsDescription>());
}

void GameServices::BuildLocalization() {
    const std::shared_ptr made =
        Corvantine::I18n::CreateLocalization(assetManager, EnumName(PrefName::LanguageCode));
    // Does by hand what `MakeAndRegister` does, because a factory function has already made the
    // object.
    owned_.push_back(made);
    Register(made.get());
    localization = made.get();
    // `this` serves only as the key by which the destructor unsubscribes; the handler is a free
    // function and reads nothing from this object.
    localization->LanguageLoadedEvent().Subscribe(this, LocalizeEverything);
    Localization::SetInstance(localization);
}

void GameServices::BuildWebServices() {
    // The game talks to no server of its own, so nothing ever joins the queue: it stands ready, and idle.
    webServicesObject_ = SceneObject::Create("Web Service Request Manager");
    webServicesObject_->KeepAcrossScenes();
    webServiceRequestManager = webServicesObject_->AddComponent<WebServiceRequestManager>();
    // The serializer comes out of the locator, where `BuildSaveStore` put it, so that step must
    // have run.
    webServiceRequestManager->Inject(
        assetManager, gameDateTime,
        mainController_.serviceLocator().GetService<Corvantine::Serialization::Json::JsonNodeSerializer>());
    // The scene object owns this component, so it is registered without entering `owned_`.
    Register(webServiceRequestManager);
}

Task<> GameServices::BuildOfflineServices() {
    // Made without registering. The service enters the locator, and the `userService` field, only
    // once its data has loaded, so nobody finds it half ready.
    const auto offlineUserService =
        Make<OfflineUserService>(coroutineManager, descriptionDatabase, gameDataStore_);
    const Task<> load = offlineUserService->InitializeAsync();
    co_await load;
    Register(offlineUserService);
    userService = offlineUserService;
    accountService = MakeAndRegister<OfflineAccountService>();
    validationService = MakeAndRegister<OfflineValidationService>();
}

void GameServices::BuildSocialPlatforms() {
    // The game configures no sign-in platform, so this list stays empty; tests configure one.
    for (const auto& manager : SocialPlatformFactory::CreateManagers(mainController_.serviceLocator())) {
        // `owned_` shares ownership, since the list returned by the factory is gone after the
        // loop, and the references in `socialPlatformManagers` do not own.
        owned_.push_back(manager);
        Register(Ref<Tracked>(manager.get()));
        socialPlatformManagers.emplace_back(manager.get());
    }
}

void GameServices::BuildAds() {
    // The main controller alone passes it on: it is found through the main controller, never the locator.
    adManager = Make<AdManager>(*descriptionDatabase, gameDateTime);
}

void GameServices::BuildAccount() {
    IServiceLocator& locator = mainController_.serviceLocator();
    const auto factory = MakeAndRegister<LocalUserFactory>(locator);
    // The chain is built from the bottom up: the factory goes into the user manager, and that into
    // the account manager.
    const auto userManager = MakeAndRegister<UserManager>(factory, userService, validationService, locator);
    accountManager =
        MakeAndRegister<AccountManager>(accountService, userManager, socialPlatformManagers, gameActionQueue);
    // The main controller is the key for both subscriptions, and the destructor must use the same
    // key to end them. The controller outlives this object, which it owns.
    accountManager->AccountSelectedEvent.Subscribe(&mainController_,
                                                   &MainController::RestartAppWithSelectedAccount);
    accountManager->NewAccountEvent.Subscribe(&mainController_, &MainController::RestartAppWithNewAccount);
    // Works on the account manager, so the destructor stops it before that one.
    accountAnalyticsManager_ = Make<AccountAnalyticsManager>(accountManager, analyticsSuite);
}

void GameServices::BuildCustomServices() {
    MakeAndRegister<LevelController>();
    // The view manager is not built by this class and must already be in the locator; the prefab
    // is a field of the main controller.
    MakeAndRegister<DialogueService>(std::make_shared<ManagedDialogueViewFactory>(
        mainController_.dialogueViewPrefab, mainController_.serviceLocator().GetService<ViewManager>()));
    gamePerformanceService = MakeAndRegister<GamePerformanceAnalytics>();
}

void GameServices::RegisterCommands() {
    // Registers the commands in the order listed. `validationService` is dereferenced, so
    // `BuildOfflineServices` must have finished.
    RegisterEach<UseContinueValidationCommand, CompleteLevelValidationCommand, AttemptLevelValidationCommand,
                 UseResourceItemValidationCommand, ChargeRechargeableItemValidationCommand,
                 RefillRechargeableItemValidationCommand, DeductRechargeableItemValidationCommand,
                 AddRechargeableItemValidationCommand, RefillResourceItemValidationCommand,
                 CompleteTaskValidationCommand, SetTaskCustomizationValidationCommand,
                 MarkTaskCompleteSeenValidationCommand, UnlockAreaValidationCommand,
                 CompleteAreaValidationCommand, AddResourceItemValidationCommand>(*validationService);
}

void GameServices::BuildUI() {
    MakeAndRegister<UITagManager>();

    tooltipManagerObject_ = SceneObject::Create("Tooltip Manager");
    tooltipManagerObject_->KeepAcrossScenes();
    Register(tooltipManagerObject_->AddComponent<TooltipManager>());

    MakeAndRegister<GenericMessageManager>(mainController_.serviceLocator().GetService<ViewManager>(),
                                           mainController_.genericMessageOverlayPrefab);
}

void GameServices::BuildTutorials() {
    const Ref<TutorialManager> tutorials = MakeAndRegister<TutorialManager>(
        validationService, gameActionQueue, mainController_, &mainController_.serviceLocator());
    // The main controller asks for the account only after `Build` is done, so there may be no user
    // yet; loading is then skipped.
    if (const Ref<LocalUser> user = mainController_.localUser()) tutorials->LoadUser(*user);
}
