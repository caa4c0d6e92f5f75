/*
 * Starts the real game, brings it to a loaded home screen and gives tests short ways to its
 * services, its player records and its input. The accessors look everything up anew on each call,
 * so after a restart they reach the game that runs then. The player exists twice, live in user()
 * and stored in saved(); GiveBoth writes both, while Count and SavedCount each read one.
 */
#include "home/HomeTest.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/MainController.h"
#include "app/RegisterTypes.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/screen/HomeScreen.h"
#include "player/account/IAccountManager.h"
#include "player/items/BaseItem.h"
#include "player/items/ItemDescription.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/user/IUserService.h"
#include "playtest/Sight.h"

HomeTest::HomeTest() : HostTest(RegisterGameTypes) {
    StartAtHome();
}

void HomeTest::StartAtHome() {
    StartGame();
    // ADD_FAILURE records the failure without leaving the function, so a start that stalls here
    // still goes on to the next wait.
    if (!RunUntil([] { return Sight::IsPresent("MainMenu"); }, 60))
        ADD_FAILURE() << "the game did not reach the home screen";
    if (!RunUntil([this] { return home() && home()->isAreaReady(); }))
        ADD_FAILURE() << "the home screen did not load its area";
    RunFor(0.5);
}

void HomeTest::TearDown() {
    StopHost();
}

IServiceLocator& HomeTest::locator() const {
    return MainController::instance()->serviceLocator();
}

ViewManager& HomeTest::views() const {
    return *locator().GetService<ViewManager>();
}

LocalUser& HomeTest::user() const {
    return *locator().GetService<IAccountManager>()->localUser();
}

LocalUserNode& HomeTest::saved() const {
    return *locator().GetService<IOfflineUserService>()->localUserNode();
}

DecorationAreaController& HomeTest::controller() const {
    return *locator().GetService<DecorationAreaController>();
}

// Uses the lookup that may come back empty, so that StartAtHome can poll this while the view
// manager or the screen is not there yet.
Ref<HomeScreen> HomeTest::home() const {
    const Ref<ViewManager> manager = locator().GetServiceOrDefault<ViewManager>();
    return manager ? manager->currentScreen.As<HomeScreen>() : nullptr;
}

const DecorationAreaItemDescription& HomeTest::Area(std::string_view name) const {
    const Ref<DecorationAreaItemDescription> found =
        locator().GetService<IDescriptionDatabase>()->FindDescription<DecorationAreaItemDescription>(
            [&](const DecorationAreaItemDescription& each) { return each.name() == name; });
    if (!found) throw ArgumentException(fmt::format("the game has no area {}", name));
    return *found;
}

// Adds up star costs whether or not a task is already bought; a task without a star cost adds
// nothing. Costs of 1, 2 and none give 3.
int HomeTest::StarsForTheArea() const {
    int stars = 0;
    for (const auto& task : area().tasks()) {
        if (const auto* const cost =
                task->description().costs.FindResourceCost(ItemIdConstants::STAR_CURRENCY_ID))
            stars += cost->count;
    }
    return stars;
}

DecorationAreaItem& HomeTest::area() const {
    return *controller().activeArea();
}

// The index counts within the active area, so Task(0) is a different task once another area
// becomes active.
const DecorationAreaTaskDescription& HomeTest::Task(int index) const {
    return area().tasks().at(index)->description();
}

// Sets the count rather than adding to it. The item must already be in both records.
void HomeTest::GiveBoth(int itemId, int count) {
    const std::shared_ptr<BaseItem> item = user().FindItem(itemId);
    item->stackableComponent()->SetCount(count);
    LocalUserNodeExtensions::FindItemComponent<StackableComponentNode>(saved(), itemId)->count = count;
}

int HomeTest::Count(int itemId) const {
    return user().FindItem(itemId)->GetCount();
}

int HomeTest::SavedCount(int itemId) const {
    return LocalUserNodeExtensions::GetItemCount(saved(), user().FindItem(itemId)->itemDescription());
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame and one met by the final frame still counts. A time of 10 frames means up to 11
// questions.
bool HomeTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds / FrameSeconds; ++frame) {
        if (done()) return true;
        RunFrames();
    }
    return done();
}

void HomeTest::TapOn(std::string_view name) {
    Tap(Sight::TapPointOf(name));
}
