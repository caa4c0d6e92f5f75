/*
 * Brings the real game to its home screen for each test and gives the test short ways to the menu,
 * the services and the player's two records. The constructor runs frames until the home screen has
 * loaded its area, so a test body starts from a settled game. A test then registers the debug
 * service before it opens the menu, and TearDown stops the host while that service still exists.
 */
#include "debug/DebugTest.h"

#include "app/Game.h"
#include "app/MainController.h"
#include "debug/RegisterTypes.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "home/screen/HomeScreen.h"
#include "host/scene/Template.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/user/OfflineDebugService.h"
#include "player/user/OfflineUserService.h"
#include "player/validation/IValidationService.h"
#include "playtest/Sight.h"
#include "shell/views/ViewManager.h"

DebugTest::DebugTest() : HostTest(RegisterGameAndDebugTypes) {
    StartGame();
    // A constructor cannot use the ASSERT macros, so a timeout is recorded as a failure and the
    // set-up continues.
    if (!RunUntil([] { return Sight::IsPresent("MainMenu"); }, 60))
        ADD_FAILURE() << "the game did not reach the home screen";
    if (!RunUntil([this] {
            const Ref<HomeScreen> home = views().currentScreen.As<HomeScreen>();
            return home && home->isAreaReady();
        }))
        ADD_FAILURE() << "the home screen did not load its area";
    RunFor(0.5);
}

// Defined here because the header only declares OfflineDebugService, and the unique_ptr needs the
// full type to delete it.
DebugTest::~DebugTest() = default;

void DebugTest::TearDown() {
    StopHost();
}

IServiceLocator& DebugTest::locator() const {
    return MainController::instance()->serviceLocator();
}

ViewManager& DebugTest::views() const {
    return *locator().GetService<ViewManager>();
}

LocalUser& DebugTest::user() const {
    return *locator().GetService<IAccountManager>()->localUser();
}

LocalUserNode& DebugTest::saved() const {
    return *locator().GetService<IOfflineUserService>()->localUserNode();
}

void DebugTest::RegisterDebugService() {
    debugService_ = std::make_unique<OfflineDebugService>(locator().GetService<IValidationService>(),
                                                          locator().GetService<IDescriptionDatabase>(),
                                                          locator().GetService<OfflineUserService>());
    // The locator gets a plain pointer; the fixture keeps ownership.
    MainController::instance()->serviceLocator().Register(debugService_.get());
}

Ref<DebugMenu> DebugTest::OpenMenu() {
    menu = views().Show<DebugMenu>(AssetReference<Template>("Prefabs/Debug/DebugMenu"));
    RunFor(0.5);
    return menu;
}

void DebugTest::OpenTab(std::string_view name) {
    Tap(Sight::TapPointOf(name));
    RunFor(0.25);
}

// The limit is game time counted in frames. The condition is tested before each frame and once
// more after the last, so a limit of 0 still tests it once.
bool DebugTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds / FrameSeconds; ++frame) {
        if (done()) return true;
        RunFrames();
    }
    return done();
}
