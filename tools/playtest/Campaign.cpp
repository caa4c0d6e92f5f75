#include "playtest/Campaign.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/MainController.h"
#include "gameplay/board/Level.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "host/core/FrameTime.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/LevelPackItem.h"
#include "playtest/Board.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

using namespace Corvantine::JsonText;

namespace {

/// Far more decisions than fifty levels and three areas take: a campaign that gets here is stuck.
constexpr int MostSteps = 20'000;

/// How long a look at the screen lasts when nothing on it asks for a tap.
constexpr double GlanceSeconds = 0.25;

/// A life comes back in half an hour; the player waits that long.
constexpr std::chrono::minutes LifeWait{30};

/// What one look at the screen finds.
struct Screen {
    std::vector<std::string> views = Sight::Views();
    std::vector<std::string> buttons = Sight::Buttons();

    bool Shows(std::string_view view) const { return std::ranges::find(views, view) != views.end(); }
    bool Offers(std::string_view button) const { return std::ranges::find(buttons, button) != buttons.end(); }
};

/// The Play button names no level once every level is won.
bool IsEveryLevelWon() {
    const Ref<MainController> main = MainController::instance();
    const auto pack = main && main->localUser() ? main->localUser()->FindItem<LevelPackItem>() : nullptr;
    return pack && !pack->GetNextUncompletedLevel();
}

int AreasCompleted() {
    const Ref<MainController> main = MainController::instance();
    if (!main || !main->localUser()) return 0;
    const auto areas = main->localUser()->FindItems<DecorationAreaItem>();
    return static_cast<int>(std::ranges::count_if(areas, [](const auto& area) { return area->isComplete; }));
}

int Count(int itemId) {
    const Ref<MainController> main = MainController::instance();
    const auto item = main && main->localUser() ? main->localUser()->FindItem(itemId) : nullptr;
    return item && item->stackableComponent() ? item->stackableComponent()->count() : 0;
}

/// Where the armed booster would hit something, if anywhere.
std::optional<Cell> BoosterTarget(const GameManager& gameManager) {
    if (!gameManager.level()) return std::nullopt;
    for (const Cell cell : gameManager.level()->field()) {
        if (gameManager.CanUseBoosterAtPosition(cell)) return cell;
    }
    return std::nullopt;
}

/// The name of the button that armed the booster, or empty.
std::string ArmedBoosterButton(const GameManager& gameManager) {
    for (const Ref<BoosterButton>& button : World::Get().FindAll<BoosterButton>()) {
        if (gameManager.currentBooster() &&
            button->boosterDescription().get() == gameManager.currentBooster().get())
            return button->object().name();
    }
    return {};
}

class Player {
public:
    Player(Playtest& playtest, int levels) : playtest_(playtest), levelsToWin_(levels) {}

    int Play() {
        for (int step = 0; step < MostSteps; ++step) {
            if (!Step()) return won_;
        }
        throw PlaytestException(fmt::format(
            "The campaign made {} moves and did not get anywhere; {} levels won.", MostSteps, won_));
    }

private:
    /// One decision. False once the campaign is over.
    bool Step() {
        const Screen screen;
        const std::string scene = World::Get().activeScene().name();
        if (screen.Shows("LoadingView") || screen.Shows("AreaLoadingView")) return Glance();
        // The question whether to leave the game is answered no.
        if (screen.Shows("QuitAppView")) return Tap(screen, "Close");
        if (scene == "Gameplay") return InLevel(screen);
        if (scene == "MainMenu") return AtHome(screen);
        return Glance();
    }

    bool InLevel(const Screen& screen) {
        if (screen.Shows("LevelCompleteOverlay")) return Tap(screen, "Continue");
        // Giving up leads to the offer to try again, which plays on while there are lives.
        if (screen.Shows("LevelFailedOverlay")) return Tap(screen, "GiveUp");
        if (screen.Shows("PurchaseOverlay")) return Tap(screen, "Close");
        // The question whether to leave the level, which covers the board, is answered no.
        if (screen.Shows("ChangeSceneOverlay")) return Tap(screen, "Close");
        if (screen.Shows("BlockBoosterOverlay"))
            return Count(ItemIdConstants::LIFE_CURRENCY_ID) > 0 ? Tap(screen, "Continue")
                                                                : Tap(screen, "Close");
        const Ref<GameManager> gameManager = Board::Find();
        // A booster armed before (by a player who changed their mind, say) is spent on the first cell where
        // it hits a block; on a board with nothing for it, its own button puts it away again.
        if (gameManager && screen.Shows("BoosterInstructionOverlay")) {
            if (const std::optional<Cell> target = BoosterTarget(*gameManager)) {
                playtest_.Tap(Board::ScreenPointOf(*gameManager, *target));
                return Glance();
            }
            return Tap(screen, ArmedBoosterButton(*gameManager));
        }
        if (gameManager && Board::TakesInput(*gameManager)) {
            JsonObject result = Bot::Autoplay(playtest_);
            won_ += result["won"] == JsonValue(true);
            return true;
        }
        return Glance();
    }

    bool AtHome(const Screen& screen) {
        if (screen.Shows("ShowRewardsView") || screen.Shows("UnlockAreaView")) return Tap(screen, "Continue");
        if (screen.Shows("NotEnoughStarsOverlay")) {
            starsTooFew_ = Count(ItemIdConstants::STAR_CURRENCY_ID);
            return Tap(screen, "Close");
        }
        if (screen.Shows("MoreLevelsOverlay")) {
            noLevelLeft_ = true;
            return Tap(screen, "Close");
        }
        if (screen.Shows("PurchaseOverlay")) return Tap(screen, "Close");
        if (screen.Shows("BlockBoosterOverlay")) {
            if (Count(ItemIdConstants::LIFE_CURRENCY_ID) > 0) return Tap(screen, "Continue");
            WaitForALife();
            return true;
        }
        if (screen.Shows("DecorationTasksView")) {
            const int stars = Count(ItemIdConstants::STAR_CURRENCY_ID);
            if (screen.Offers("Buy") && stars > 0 && stars != starsTooFew_) return Tap(screen, "Buy");
            return Tap(screen, "Close");
        }
        // Any other overlay that covers the tabs, such as one opened from the map, is put away first.
        if (!screen.Offers("HomeTab") && screen.Offers("Close")) return Tap(screen, "Close");
        if (screen.Shows("DecorationMapView") || screen.Shows("PreviewDecorationAreaView"))
            return Tap(screen, "HomeTab");
        if (!screen.Shows("HomeScreen")) return Glance();
        // Whatever else is open over the home screen is put away.
        if (!screen.Offers("Play")) return screen.Offers("Close") ? Tap(screen, "Close") : Glance();

        // The gift on the tasks button says that the area is done: its list, closed, hands over the rewards.
        if (Sight::IsShown("Tasks/Face/Done") && giftsOpened_ < AreasCompleted() + 1) {
            giftsOpened_ = AreasCompleted() + 1;
            return Tap(screen, "Tasks");
        }
        const int stars = Count(ItemIdConstants::STAR_CURRENCY_ID);
        if (stars > 0 && stars != starsWhenTasksLookedAt_ && screen.Offers("Tasks")) {
            starsWhenTasksLookedAt_ = stars;
            return Tap(screen, "Tasks");
        }
        if (won_ >= levelsToWin_ || noLevelLeft_ || IsEveryLevelWon()) return false;
        return Tap(screen, "Play");
    }

    bool Tap(const Screen& screen, std::string_view button) {
        if (!screen.Offers(button)) return Glance();
        playtest_.Tap(Sight::TapPointOf(button));
        playtest_.RunFor(GlanceSeconds);
        return true;
    }

    bool Glance() {
        playtest_.RunFor(GlanceSeconds);
        return true;
    }

    void WaitForALife() {
        ScriptedClock& clock = playtest_.platform().scriptedClock();
        clock.SetNow(clock.NowUtc() + LifeWait);
        playtest_.RunFor(1);
    }

    Playtest& playtest_;
    int levelsToWin_;
    int won_ = 0;
    bool noLevelLeft_ = false;

    /// The stars that the player had when the tasks were last looked at, and when the one on offer was found
    /// too dear: until they change, there is no point in looking, or trying, again.
    int starsWhenTasksLookedAt_ = -1;
    int starsTooFew_ = -1;

    /// One more than the areas that were complete when the gift was last looked at: the last area's gift
    /// stays.
    int giftsOpened_ = 0;
};

} // namespace

JsonObject Campaign::Play(Playtest& playtest, int levels) {
    JsonObject answer;
    const double startTime = FrameTime::Get().unscaledTime();
    answer["levels"] = Player(playtest, levels).Play();
    // The game time that it took, for comparison with the wall clock.
    answer["seconds"] = FrameTime::Get().unscaledTime() - startTime;
    return answer;
}
