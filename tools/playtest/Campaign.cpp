#include "playtest/Campaign.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/MainController.h"
#include "foundation/actions/IGameActionQueue.h"
#include "foundation/menus/UITag.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "home/dialogue/ManagedDialogueView.h"
#include "home/tutorials/prompts/TutorialButtonPrompt.h"
#include "home/tutorials/prompts/TutorialTilePrompt.h"
#include "host/core/FrameTime.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/RectTransform.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/LevelPackItem.h"
#include "player/tutorials/TutorialGameAction.h"
#include "player/tutorials/TutorialManager.h"
#include "playtest/Board.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "shell/tags/UITagManager.h"
#include "shell/widgets/RevealText.h"
#include "shell/widgets/TutorialSpotlight.h"
#include "shell/widgets/UITagPath.h"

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

/// Whether a tutorial runs, or waits in the queue to start.
bool IsTutorialUnderWay() {
    const Ref<MainController> main = MainController::instance();
    if (!main) return false;
    const auto& locator = main->serviceLocator();
    const Ref<TutorialManager> tutorials = locator.GetServiceOrDefault<TutorialManager>();
    const Ref<IGameActionQueue> queue = locator.GetServiceOrDefault<IGameActionQueue>();
    return (tutorials && tutorials->isShowingTutorial()) ||
           (queue && queue->HasGameAction<TutorialGameAction>());
}

template <class T>
std::vector<Ref<T>> Showing() {
    std::vector<Ref<T>> shown = World::Get().FindAll<T>();
    std::erase_if(shown, [](const Ref<T>& found) { return !found->isActiveAndEnabled(); });
    return shown;
}

/// Where the hand of a drag starts and ends on the screen, if one is showing: it glides from a palette slot
/// to the cell that the piece goes to.
struct ShownDrag {
    Vec2 from;
    Vec2 to;
};

/// The tag of the mark that a drag's hand glides to (Prefabs/Tutorials/DragHand).
constexpr std::string_view DragTargetTag = "TutorialDragTarget";

std::optional<ShownDrag> DragHand() {
    const Ref<MainController> main = MainController::instance();
    const Ref<UITagManager> tags =
        main ? main->serviceLocator().GetServiceOrDefault<UITagManager>() : nullptr;
    for (const Ref<UITagPath>& path : Showing<UITagPath>()) {
        // The drag's hand goes to the mark that the tutorial puts over the cell.
        const Ref<SceneObject> target = path->endTransform;
        const Ref<Corvantine::UI::UITag> mark =
            target ? target->GetComponent<Corvantine::UI::UITag>() : nullptr;
        if (!mark || !mark->Contains(DragTargetTag)) continue;
        const Ref<Corvantine::UI::UITag> start =
            tags && !path->startTag.empty() ? tags->FindUITag(path->startTag) : nullptr;
        const std::optional<Vec2> from = start ? Sight::CentreOf(start->object()) : std::nullopt;
        const std::optional<Vec2> to = target ? Sight::CentreOf(*target) : std::nullopt;
        if (from && to) return ShownDrag{*from, *to};
    }
    return std::nullopt;
}

/// The palette slot whose piece lies nearest to the point.
int SlotNear(const GameManager& gameManager, Vec2 point) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Piece> piece = Board::PieceAt(gameManager, slot);
        if (!piece) continue;
        const std::optional<Vec2> centre = Sight::CentreOf(piece->object());
        if (centre && glm::distance(*centre, point) < bestDistance) {
            bestDistance = glm::distance(*centre, point);
            best = slot;
        }
    }
    return best;
}

/// The board cell whose middle lies nearest to the point.
Cell CellNear(const GameManager& gameManager, Vec2 point) {
    Cell best{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const Cell cell : gameManager.level()->field()) {
        const float distance = glm::distance(Board::ScreenPointOf(gameManager, cell), point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = cell;
        }
    }
    return best;
}

/// A tap there, if anywhere, and a glance at what it did.
bool TapAt(Playtest& playtest, std::optional<Vec2> point) {
    if (point) playtest.Tap(*point);
    playtest.RunFor(GlanceSeconds);
    return true;
}

/// What a tutorial shows, done as it asks: the piece that the hand drags goes where the hand
/// goes, the cell or control under a prompt and the spotlit control are tapped, and a line whose arrow is
/// up is tapped on. While a tutorial is under way with nothing of that to do, the player waits. True when
/// it did something.
bool FollowTutorial(Playtest& playtest) {
    if (const std::optional<ShownDrag> drag = DragHand()) {
        const Ref<GameManager> gameManager = Board::Find();
        if (gameManager && Board::TakesInput(*gameManager)) {
            const int slot = SlotNear(*gameManager, drag->from);
            Board::Drag(playtest, slot, CellNear(*gameManager, drag->to));
            return TapAt(playtest, std::nullopt);
        }
    }
    for (const Ref<TutorialTilePrompt>& prompt : Showing<TutorialTilePrompt>()) {
        if (const auto point = Sight::CentreOf(prompt->pointerTransform->object()))
            return TapAt(playtest, *point);
    }
    for (const Ref<TutorialButtonPrompt>& prompt : Showing<TutorialButtonPrompt>()) {
        if (!prompt->targetTransform()) continue;
        if (const auto point = Sight::CentreOf(prompt->pointerTransform->object()))
            return TapAt(playtest, *point);
    }
    for (const Ref<TutorialSpotlight>& spotlight : Showing<TutorialSpotlight>()) {
        if (!spotlight->targetTransform()) continue;
        const std::optional<Vec2> hole = Sight::CentreOf(spotlight->spotlightTransform->object());
        // A spotlight that only lights something up is read, not tapped: the line under it moves on.
        if (hole && Sight::ButtonAt(*hole) == &spotlight->spotlightTransform->object())
            return TapAt(playtest, *hole);
    }
    for (const Ref<ManagedDialogueView>& dialogue : Showing<ManagedDialogueView>()) {
        if (!dialogue->interactable()) continue;
        if (dialogue->arrow && dialogue->arrow->activeInHierarchy()) {
            if (const auto point = Sight::CentreOf(dialogue->revealText->object()))
                return TapAt(playtest, *point);
        }
        return TapAt(playtest, std::nullopt); // the line is still being typed out
    }
    if (!IsTutorialUnderWay()) return false;
    const Ref<GameManager> gameManager = Board::Find();
    if (!gameManager) return false;
    // The burning pieces of a continue are played like any others: the tutorial waits for them to be used.
    if (gameManager->currentContinue() && gameManager->isRunning()) return false;
    return TapAt(playtest, std::nullopt);
}

/// Whether a continue is under way, whose pieces are to be played before a tutorial that waits for them ends.
bool WaitsForPlay() {
    const Ref<GameManager> gameManager = Board::Find();
    return gameManager && gameManager->currentContinue() && gameManager->isRunning();
}

class Player {
public:
    Player(Playtest& playtest, int levels) : playtest_(playtest), levelsToWin_(levels) {}

    int Play() {
        for (int step = 0; step < MostSteps; ++step) {
            if (!Step()) return won_;
        }
        const Screen screen;
        throw PlaytestException(fmt::format(
            "The campaign made {} moves and did not get anywhere; {} levels won. On the screen: {}; the "
            "buttons: {}.",
            MostSteps, won_, fmt::join(screen.views, ", "), fmt::join(screen.buttons, ", ")));
    }

private:
    /// One decision. False once the campaign is over.
    bool Step() {
        const Screen screen;
        const std::string scene = World::Get().activeScene().name();
        if (screen.Shows("LoadingView") || screen.Shows("AreaLoadingView")) return Glance();
        // The question whether to leave the game is answered no.
        if (screen.Shows("QuitAppView")) return Tap(screen, "Close");
        if (FollowTutorial(playtest_)) return true;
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
            // Opened by a tutorial that ends by leading to the next level, once enough are won.
            if (IsOver()) return Tap(screen, "Close");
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
        if (IsOver()) return false;
        return Tap(screen, "Play");
    }

    bool IsOver() const { return won_ >= levelsToWin_ || noLevelLeft_ || IsEveryLevelWon(); }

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

JsonObject Campaign::FollowTutorials(Playtest& playtest) {
    // A level's tutorial starts as its board is set out.
    int steps = 0;
    for (Ref<GameManager> game = Board::Find();
         steps < MostSteps && game && !Board::TakesInput(*game) && !Board::HasEnded(*game) && !WaitsForPlay();
         game = Board::Find()) {
        TapAt(playtest, std::nullopt);
        ++steps;
    }
    for (; steps < MostSteps && IsTutorialUnderWay() && !WaitsForPlay(); ++steps) {
        if (!FollowTutorial(playtest)) TapAt(playtest, std::nullopt);
    }
    if (steps == MostSteps)
        throw PlaytestException(fmt::format("The tutorial still runs after {} moves.", MostSteps));
    JsonObject answer;
    answer["moves"] = steps;
    return answer;
}

JsonObject Campaign::Play(Playtest& playtest, int levels) {
    JsonObject answer;
    const double startTime = FrameTime::Get().unscaledTime();
    answer["levels"] = Player(playtest, levels).Play();
    // The game time that it took, for comparison with the wall clock.
    answer["seconds"] = FrameTime::Get().unscaledTime() - startTime;
    return answer;
}
