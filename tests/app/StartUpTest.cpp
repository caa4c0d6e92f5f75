// Asked for `Tracked`, the locator's search casts to the class that every service has, and g++ says so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull-compare"
#include "foundation/services/IServiceLocator.h"
#pragma GCC diagnostic pop

#include <atomic>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/Game.h"
#include "app/GameServices.h"
#include "app/MainController.h"
#include "app/launch/AppLauncher.h"
#include "app/menus/SaveDataCorruptionMenu.h"
#include "app/support/QuillmarEmailUtils.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocator.h"
#include "host/Application.h"
#include "host/Host.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/TypeName.h"
#include "host/platform/Links.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/controls/Button.h"
#include "player/items/ItemDescription.h"
#include "player/items/LocalUser.h"
#include "player/user/IUserManager.h"
#include "playtest/Playtest.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/web/WebServiceRequestManager.h"
#include "shell/menus/OfflineReloadMenu.h"
#include "shell/scenes/LoadingView.h"
#include "shell/settings/Prefs.h"
#include "shell/views/QuitAppView.h"
#include "shell/views/ViewManager.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"
#include "support/TestLog.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The real disk, on which the player's record cannot be written while failures are left.
class FailingSaves final : public Files {
public:
    // Takes over the real disk; everything but Write is passed straight on to it.
    explicit FailingSaves(std::unique_ptr<Files> disk) : disk_(std::move(disk)) {}

    const Path& dataFolder() const override { return disk_->dataFolder(); }
    const Path& cacheFolder() const override { return disk_->cacheFolder(); }
    const Path& contentFolder() const override { return disk_->contentFolder(); }
    bool Exists(const Path& path) const override { return disk_->Exists(path); }
    Bytes Read(const Path& path) const override { return disk_->Read(path); }
    void Rename(const Path& from, const Path& to) override { disk_->Rename(from, to); }
    void Remove(const Path& path) override { disk_->Remove(path); }

    void Write(const Path& path, BytesView bytes) override {
        // Matches by prefix, so the backup, json_save_backup, is refused as well. Each refusal
        // uses up one failure: with 2 left, two writes throw and the third reaches the disk.
        if (path.filename().string().starts_with("json_save") && failuresLeft > 0) {
            --failuresLeft;
            throw IOException("No space is left on the device.");
        }
        disk_->Write(path, bytes);
    }

    /// Saves run on the background thread.
    std::atomic<int> failuresLeft = 0;

private:
    std::unique_ptr<Files> disk_;
};

/// What a run holds on to. Two runs that hold as much compare equal.
struct Census {
    std::size_t objects = 0;
    std::size_t components = 0;
    // Living objects of any class derived from Tracked, found by CountTracked.
    std::size_t tracked = 0;
    std::size_t loadedAssets = 0;
    std::size_t assetHandles = 0;

    bool operator==(const Census&) const = default;
    // Lets a failed comparison print the counts in words.
    friend std::ostream& operator<<(std::ostream& out, const Census& census) {
        return out << census.objects << " objects, " << census.components << " components, " << census.tracked
                   << " tracked, " << census.loadedAssets << " loaded assets, " << census.assetHandles
                   << " asset handles";
    }
};

/// How many `Tracked` objects are alive. A lifetime's slot is a small number that no two living objects
/// share, handed out densely: so once a batch larger than any population so far has taken every free slot,
/// the highest slot it holds is the number of the living plus the size of the batch.
std::size_t CountTracked() {
    constexpr std::size_t Batch = 1 << 20;
    // On the heap, since about a million objects would not fit on a usual stack. They are freed on
    // return, so the count adds nothing lasting to what it measures.
    const auto probes = std::make_unique<Tracked[]>(Batch);
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < Batch; ++i) highest = std::max(highest, probes[i].lifetime().slot());
    // With 500 living objects the highest slot is 500 + 1048576 = 1049076, and taking off the
    // batch leaves 500.
    return highest - Batch;
}

Census TakeCensus() {
    Census census;
    // Inactive objects are visited too, because a leftover that is merely switched off still takes
    // up memory.
    World::Get().Visit(Inactive::Include, [&](const SceneObject& object) {
        ++census.objects;
        census.components += object.components().size();
    });
    census.tracked = CountTracked();
    census.loadedAssets = AssetLibrary::Get().loadedAssetCount();
    census.assetHandles = AssetLibrary::Get().liveHandleCount();
    return census;
}

/// Each registered service, in the order of registration. A search finds the first that answers, so the order
/// is part of what the locator gives; this takes them from a copy, one by one.
std::vector<std::string> RegisteredServices(const Corvantine::ServiceLocator& locator) {
    // Unregistering from a copy leaves the running game's locator whole.
    Corvantine::ServiceLocator registered = locator;
    std::vector<std::string> order;
    // Every service is a Tracked, so the search answers with the first one registered. Removing it
    // brings up the next, and an empty result ends the loop.
    while (const Ref<Tracked> first = registered.GetServiceOrDefault<Tracked>()) {
        // Dereferenced, so that typeid gives the class the service was made as and not Tracked.
        order.push_back(ShortNameOf(typeid(*first)));
        registered.Unregister(first);
    }
    return order;
}

// A file that cannot be opened gives an empty text, which callers notice when their search in it
// fails.
std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The whole game, with its shipped content, on the scripted platform.
class StartUp : public testing::Test {
protected:
    StartUp() {
        auto disk = std::make_unique<FailingSaves>(std::move(platform.files));
        // Kept before the pointer is moved away: the platform owns the disk from the next line on,
        // and disk_ merely points to it.
        disk_ = disk.get();
        platform.files = std::move(disk);
        platform.Relaunch(); // so that the preferences are read through the new disk
        Launch();
    }

    ~StartUp() override { host.reset(); }

    void Launch() {
        HostOptions options = GameHostOptions();
        options.seed = 1;
        options.isRepeatable = true;
        host = std::make_unique<Host>(platform, options);
        StartGame();
        playtest.emplace(platform, *host);
        playtest->RunFrame();
        // Subscribed on each launch. The count is not set back, so it runs on over a Relaunch.
        AppLauncher::instance()->RestartEvent.Subscribe(&listener, [this] { ++restarts; });
    }

    /// A new process on the same data.
    void Relaunch() {
        // The old game has to be gone before the platform starts afresh, and the new one is
        // launched on what the platform kept.
        playtest.reset();
        host.reset();
        platform.Relaunch();
        Launch();
    }

    static bool IsIn(std::string_view scene) { return World::Get().activeScene().name() == scene; }

    /// Up to the main menu with its user, which is where a start ends.
    void RunUntilMainMenu() {
        playtest->RunUntil("main menu",
                           [] { return IsIn("MainMenu") && MainController::instance()->localUser(); });
    }

    void Restart() {
        AppLauncher::instance()->RestartApp();
        // Seeing the loading scene first proves that the old main menu was left; otherwise the
        // next wait could end at once.
        playtest->RunUntil("loading scene", [] { return IsIn("ApplicationLoading"); });
        RunUntilMainMenu();
    }

    // Belongs to the current controller, so ask again after a restart instead of keeping the
    // reference.
    static GameServices& services() { return MainController::instance()->services(); }
    std::filesystem::path SavePath() const { return platform.files->dataFolder() / "json_save"; }

    TestLog log;
    ScriptedPlatform platform;
    std::unique_ptr<Host> host;
    std::optional<Playtest> playtest;
    FailingSaves* disk_ = nullptr;
    Tracked listener;
    int restarts = 0;
};

TEST_F(StartUp, AFirstStartReachesTheMainMenuWithEveryServiceInItsPlace) {
    // As the user arrives, before the main menu's own services join them.
    std::vector<std::string> registered;
    // Subscribed before the run to the main menu, since the event is raised on the way there.
    MainController::instance()->UserReadyEvent.Subscribe(&listener, [&](LocalUser&) {
        registered = RegisteredServices(MainController::instance()->serviceLocator());
    });
    RunUntilMainMenu();

    EXPECT_TRUE(AppLauncher::isFirstLaunch());
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));

    // Compares names, number and order, so a service that is added, dropped or registered at
    // another point has to be changed here too.
    EXPECT_THAT(
        registered,
        ElementsAre("AppLauncher", "MainController", "RuntimeCoroutineManager", "GameDateTime",
                    "AnalyticsSuite", "AssetManager", "ViewManager", "GameActionQueue", "JsonNodeSerializer",
                    "BackupHandlerGameDataStore<LocalUserNode>", "AssetManagerDescriptionLoader",
                    "ScriptableDescriptionLinker", "DescriptionDatabase", "Localization",
                    "WebServiceRequestManager", "OfflineUserService", "OfflineAccountService",
                    "OfflineValidationService", "LocalUserFactory", "UserManager", "AccountManager",
                    "LevelController", "DialogueService", "GamePerformanceAnalytics", "UITagManager",
                    "TooltipManager", "GenericMessageManager", "TutorialManager"));
}

TEST_F(StartUp, AReturningPlayerStartsWithTheSavedRecord) {
    RunUntilMainMenu();
    // The game is shut down before the record is edited, so that no late save can overwrite the
    // edit.
    playtest.reset();
    host.reset();

    // The first start gave 300 coins; a later session left 1234.
    std::string record = ReadFile(SavePath());
    const std::size_t coins = record.find(R"("id":1001)");
    ASSERT_NE(coins, record.npos) << record;
    // Searched from the coins' id onwards, so that the same count on an earlier item is not taken
    // by mistake.
    const std::size_t count = record.find(R"("count":300)", coins);
    ASSERT_NE(count, record.npos) << record;
    // 11 is the length of the text replaced: seven characters for the quoted key, one colon and
    // three digits.
    record.replace(count, 11, R"("count":1234)");
    // The temporary stream closes at the end of this statement, so the record is on the disk
    // before the next launch reads it.
    std::ofstream(SavePath(), std::ios::trunc) << record;

    platform.Relaunch();
    Launch();
    RunUntilMainMenu();

    EXPECT_FALSE(AppLauncher::isFirstLaunch());
    EXPECT_EQ(restarts, 0);
    const Ref<ItemDescription> coinDescription =
        services().descriptionDatabase->FindDescription<ItemDescription>(1001);
    ASSERT_TRUE(coinDescription);
    EXPECT_EQ(MainController::instance()->localUser()->GetItemCount(*coinDescription), 1234);
}

TEST_F(StartUp, FiftyRestartsLeaveAsMuchBehindAsOne) {
    RunUntilMainMenu();
    Restart();
    // The measure is taken after one restart and not after the first start, so whatever only the
    // first restart adds does not count as growth.
    const Census afterOne = TakeCensus();

    // Counts from 1, because one restart is already done: 49 here make 50 in all, as checked at
    // the end.
    for (int i = 1; i < 50; ++i) Restart();

    EXPECT_EQ(TakeCensus(), afterOne);
    int tooltipManagers = 0;
    World::Get().Visit(Inactive::Include, [&](const SceneObject& object) {
        // The comparison adds 1 for a match and 0 otherwise.
        tooltipManagers += object.name() == "Tooltip Manager";
    });
    EXPECT_EQ(tooltipManagers, 1);
    EXPECT_EQ(restarts, 50);
}

TEST_F(StartUp, PausesAndResumesAtEveryStepOfTheStartAndOfARestartSkipWhatIsNotBuiltYet) {
    // Every frame of the way goes to the background and back, so each step of the start meets a pause.
    const auto flickerUntilMainMenu = [this] {
        // No frame is run directly: the pause and the resume are what carries the game forward.
        for (int frame = 0; !(IsIn("MainMenu") && MainController::instance()->localUser()); ++frame) {
            // Ends a start that never arrives. It leaves only the lambda, so the expectations
            // after the call are still checked.
            ASSERT_LT(frame, 3600) << "No main menu";
            playtest->Pause();
            playtest->Resume();
        }
    };
    flickerUntilMainMenu();
    EXPECT_TRUE(Prefs::GetDateTime(PrefName::LastBackgroundTime));

    AppLauncher::instance()->RestartApp();
    flickerUntilMainMenu();
    EXPECT_EQ(restarts, 1);
}

TEST_F(StartUp, AFirstAccountErrorRestartsAndTheNextOpensTheCorruptionMenuWithAnErrorEvent) {
    std::vector<std::string> errorsSent;
    // The subscription is made before the first error and has to last through the restart, as the
    // event is expected from the second start.
    MainController::instance()
        ->serviceLocator()
        .GetService<AnalyticsSuite>()
        ->AnalyticsEventSendingEvent.Subscribe(&listener, [&](AnalyticsEvent& event) {
            if (event.eventName() == AnalyticsEventName::error)
                errorsSent.push_back(
                    AnalyticsEvent::TextOf(event.GetParam(AnalyticsEventParameter::errorMessage)));
        });
    // One refused save for each start: the first leads to a restart, the second to the menu.
    disk_->failuresLeft = 2;

    playtest->RunUntil("the corruption menu",
                       [] { return static_cast<bool>(World::Get().Find<SaveDataCorruptionMenu>()); });
    // A further second, in which a second restart or a change of scene would show.
    playtest->RunFor(1);

    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(IsIn("ApplicationLoading"));
    EXPECT_FALSE(MainController::instance()->localUser());
    // Exactly one event for two errors: the first error, which restarts, sends none.
    EXPECT_THAT(errorsSent, ElementsAre(IUserManager::LoadError));
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(StartUp, AfterARestartTheSettingsFilterEventsBeforeTheUserArrives) {
    RunUntilMainMenu();
    // Held over the restart below and used after it, so the suite has to be one that a restart
    // keeps.
    const Ref<AnalyticsSuite> suite =
        MainController::instance()->serviceLocator().GetService<AnalyticsSuite>();
    int disabledSent = 0;
    suite->AnalyticsEventSendingEvent.Subscribe(&listener, [&](AnalyticsEvent& event) {
        if (event.eventName() == AnalyticsEventName::Undefined) ++disabledSent;
    });

    AppLauncher::instance()->RestartApp();
    // Stops in the gap in which the new descriptions are registered but no user is there yet. The
    // controller can be missing for a while during a restart, so it is tested first.
    playtest->RunUntil("the new descriptions", [] {
        const Ref<MainController> controller = MainController::instance();
        return controller && !controller->localUser() &&
               controller->serviceLocator().GetServiceOrDefault<IDescriptionDatabase>();
    });
    suite->Send(AnalyticsEvent(AnalyticsEventName::Undefined));
    EXPECT_EQ(disabledSent, 0) << "the shipped settings disable it";
    // Lets the start run to its end, which shows that it still completes.
    RunUntilMainMenu();
}

TEST_F(StartUp, AnAccountThatArrivesForgivesTheErrorsBeforeIt) {
    // An error, the account, an error: restart, main menu, restart, main menu.
    disk_->failuresLeft = 1;
    RunUntilMainMenu();
    EXPECT_EQ(restarts, 1);

    // With the record and its backup both gone, the next start has to write a new record, and that
    // write is the one refused.
    std::filesystem::remove(SavePath());
    std::filesystem::remove(platform.files->dataFolder() / "json_save_backup");
    disk_->failuresLeft = 1;
    Restart();

    // One from the first error, one asked for here, and one from the second error.
    EXPECT_EQ(restarts, 3);
    // Two errors without an account between them would have opened this menu, so its absence shows
    // that the count was set back.
    EXPECT_FALSE(World::Get().Find<SaveDataCorruptionMenu>(Inactive::Include));
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(StartUp, TheSupportLetterNamesThePlayerOrElseTheLastUser) {
    // Before any user, the reference is the last one that was loaded.
    Prefs::SetLastUserId("Skipper-7");
    // The last brackets are still empty here; the letter written from the main menu below has the
    // language in them.
    EXPECT_EQ(QuillmarEmailUtils::CreateEmailSupportSubjectText("Stuck", nullptr),
              "Glimmerwharfs - Stuck (Ref:Skipper-7) ()");
    EXPECT_THAT(QuillmarEmailUtils::CreateEmailSupportFooterText("Help", nullptr),
                testing::StartsWith(
                    "Help\n\n====================\nSupporting information:\nUserID: Skipper-7\nDevice: "));

    RunUntilMainMenu();
    const MainController& controller = *MainController::instance();
    QuillmarEmailUtils::OpenEmailComposerForSupport("Issue (Save Data Corrupted)", "It ate my harbour & more",
                                                    controller, *services().descriptionDatabase);

    const std::string userId = *controller.localUser()->userId;
    const std::vector<std::string>& opened = platform.recordingUrlOpener().opened;
    ASSERT_EQ(opened.size(), 1u);
    // The ampersand in the message has to be encoded, or it would begin a new field of the link.
    EXPECT_THAT(opened.back(),
                testing::StartsWith(
                    "mailto:support@glimmerwharfs.example?subject=" +
                    PercentEncode("Glimmerwharfs - Issue (Save Data Corrupted) (Ref:" + userId + ") (en)") +
                    "&body=" + PercentEncode("It ate my harbour & more\r\n")));
    EXPECT_THAT(opened.back(), testing::HasSubstr(PercentEncode("Name: ")));
    // The body has no user id line for a loaded player; the id stands in the subject.
    EXPECT_THAT(opened.back(), Not(testing::HasSubstr("UserID")));
}

TEST_F(StartUp, TheBackKeyOnTheMainMenuOpensOneQuitViewWhoseButtonQuits) {
    RunUntilMainMenu();
    const ViewManager& views = *MainController::instance()->serviceLocator().GetService<ViewManager>();
    // Counts every quit view that is held, where FindView would give one and hide a second.
    const auto quitViews = [&] {
        return std::ranges::count_if(
            views.allViews, [](const Ref<View>& view) { return static_cast<bool>(view.As<QuitAppView>()); });
    };
    // Time for the loading view to fade out, so that the home screen is the one in front.
    playtest->RunFor(1);
    EXPECT_FALSE(views.FindView<LoadingView>(false)) << "It has melted away over the main menu";
    const Ref<View> home = views.currentScreen;
    ASSERT_TRUE(home);

    // The second press comes before the view has had time to open, and must not add another.
    playtest->PressBack();
    playtest->PressBack();
    playtest->RunFor(0.5);
    EXPECT_EQ(quitViews(), 1);
    const Ref<QuitAppView> quit = views.FindView<QuitAppView>(true);
    ASSERT_TRUE(quit);
    EXPECT_EQ(views.currentOverlay, quit);
    EXPECT_EQ(views.currentScreen, home) << "It covers the home screen and leaves it be";

    quit->Back();
    playtest->RunFor(0.5);
    EXPECT_EQ(quitViews(), 0);
    EXPECT_TRUE(home->isActiveAndEnabled());

    // Opened anew after it was closed, this time to leave through its button.
    playtest->PressBack();
    playtest->RunFor(0.5);
    const Ref<QuitAppView> again = views.FindView<QuitAppView>(true);
    ASSERT_TRUE(again);
    Ref<SceneObject> button;
    for (const Ref<Button>& each : again->object().GetComponentsInChildren<Button>())
        if (each->object().name() == "Continue") button = &each->object();
    ASSERT_TRUE(button);
    // The button's centre is in world units, while a tap needs a screen point.
    playtest->Tap(
        Canvas::RootOf(*button)->WorldToScreen(RectTransform::Ensure(*button).worldBounds().center()));
    EXPECT_TRUE(Application::Get().isQuitRequested());
}

TEST_F(StartUp, AFailedBundleUpdateSaysSoInPlaceOfTheBar) {
    // A content server that has no version but the shipped one, in a new process that knows of it.
    LoopbackServer server;
    // Has to be set before the relaunch, so that the new process finds it.
    const ScopedVariable contentServer{"GLIMMERWHARFS_CONTENT_URL", server.UrlOf("/content").c_str()};
    Relaunch();
    RunUntilMainMenu();

    // The server has no version 99, so the update that the restart attempts must fail.
    services().assetManager->SetLatestVersion(99);
    AppLauncher::instance()->RestartApp();
    // The server answers in real time, however fast the frames go.
    ASSERT_TRUE(Eventually([&] {
        // Each try runs a frame, because the game takes in the server's answer only while its
        // frames go on.
        playtest->RunFrame();
        return AppLauncher::instance()->loadFailure().has_value();
    }));
    // Gives the loading scene time to put the message in place of the bar.
    playtest->RunFor(1);

    ASSERT_TRUE(IsIn("ApplicationLoading")) << "It waits there for ever";
    EXPECT_FALSE(MainController::instance()->localUser());
    const auto isShown = [](std::string_view name) {
        const Ref<SceneObject> object =
            World::Get().activeScene().FindObject("Canvas/Foreground/" + std::string(name));
        // A missing object counts as not shown, and so does one whose parent is switched off.
        // Renaming an object in the scene means changing its path here.
        return object && object->activeInHierarchy();
    };
    EXPECT_TRUE(isShown("OtherFailure"));
    EXPECT_FALSE(isShown("DiskFailure"));
    EXPECT_FALSE(isShown("ProgressBar"));
    EXPECT_THAT(log.TakeErrors(), Contains(testing::HasSubstr("Failed to update or download AssetBundles")));
    log.TakeWarnings();
}

/// A request of no kind that the game has: the queue is only told that it failed.
class UnsentRequest final : public WebServiceRequest {
public:
    // Does nothing, as the test raises the error events itself.
    void Send(WebService&, DateTime) override {}
};

TEST_F(StartUp, APausedRequestQueueAsksThePlayerToTryAgainAndResumesWithTheMainMenu) {
    RunUntilMainMenu();
    const Ref<WebServiceRequestManager> requests = services().webServiceRequestManager;
    ASSERT_TRUE(requests);
    EXPECT_TRUE(requests->enabled()) << "Idle, with nothing to send";
    EXPECT_THAT(requests->requests(), IsEmpty());

    // As after two lost connections in a row.
    requests->Pause();
    UnsentRequest request;
    // Raised twice, yet only one menu may open; the count below includes inactive ones.
    requests->ConnectivityErrorEvent.Raise(request);
    requests->ConnectivityErrorEvent.Raise(request);
    playtest->RunFrame();
    EXPECT_EQ(World::Get().FindAll<OfflineReloadMenu>(Inactive::Include).size(), 1u);
    const Ref<OfflineReloadMenu> menu = World::Get().Find<OfflineReloadMenu>();
    ASSERT_TRUE(menu);
    menu->OnTryAgainClick();
    EXPECT_TRUE(requests->enabled());
    // The menu stays until a request gets through, so trying again is not enough to close it. The
    // reference tests false once the menu is destroyed.
    requests->RequestCompletedEvent.Raise();
    playtest->RunFrame();
    EXPECT_FALSE(menu);

    // A main menu that loads finds the queue paused, and sets it going.
    requests->Pause();
    MainController::instance()->LoadMainMenu({});
    // The main menu is already the active scene when the load is asked for, so the queue is waited
    // for and not the scene's name.
    playtest->RunUntil("the queue resumes", [&] { return requests->enabled(); });
    EXPECT_TRUE(IsIn("MainMenu"));
}

} // namespace
