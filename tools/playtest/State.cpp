/*
 * Builds one JSON object from what is on the screen, the player's live and saved records, and the
 * level on the board. DescribeState first sets the four fields that every answer has.
 * DescribeRecord and the board then add theirs only when their source exists, so a reader must
 * expect missing keys. Nothing is kept between calls.
 */
#include "playtest/State.h"

#include <fmt/format.h>

#include "app/MainController.h"
#include "gameplay/rules/GameManager.h"
#include "host/scene/World.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/LevelPackItem.h"
#include "player/record/ItemNodeExtensions.h"
#include "player/record/LocalUserNode.h"
#include "player/tutorials/TutorialManager.h"
#include "player/user/IUserService.h"
#include "playtest/Board.h"
#include "playtest/Sight.h"

using namespace Corvantine::JsonText;

namespace {

JsonArray ListOf(const std::vector<std::string>& texts) {
    return JsonArray(texts.begin(), texts.end());
}

/// The counts of the stacks in the live record, by item id.
JsonObject LiveCounts(const LocalUser& user) {
    // Items that do not stack are left out, not given as zero. Should two stacks share an id, the
    // later one's count stands.
    JsonObject counts;
    for (const auto& item : user.items()) {
        if (const StackableComponent* const stack = item->stackableComponent())
            counts[fmt::format("{}", item->itemDescription().Id())] = stack->count();
    }
    return counts;
}

/// The same in the record that is saved.
JsonObject SavedCounts(const LocalUserNode& record) {
    JsonObject counts;
    // A record without an item list gives an empty object, so "savedItems" is there but empty.
    // With no record at all, the key is missing.
    if (!record.items) return counts;
    for (const auto& item : *record.items) {
        if (ItemNodeExtensions::FindComponent<StackableComponentNode>(*item))
            counts[fmt::format("{}", item->id)] = ItemNodeExtensions::GetCount(*item);
    }
    return counts;
}

/// What the player's record says, as the home screen and the counters show it.
void DescribeRecord(JsonObject& state) {
    const Ref<MainController> main = MainController::instance();
    // Until the controller and its user exist, none of the fields below are added.
    if (!main || !main->localUser()) return;
    const LocalUser& user = *main->localUser();
    const auto& locator = main->serviceLocator();

    const Ref<TutorialManager> tutorials = locator.GetServiceOrDefault<TutorialManager>();
    state["tutorial"] = tutorials && tutorials->isShowingTutorial();
    const auto pack = user.FindItem<LevelPackItem>();
    // Without a level pack, both level fields are 0. Otherwise each completed level adds 1, so
    // statuses of true, true, false give 2, while "levelCount" comes from the pack's description.
    int completed = 0;
    if (pack) {
        for (const LevelStatus& level : pack->levels()) completed += level.isCompleted;
    }
    state["levelsCompleted"] = completed;
    state["levelCount"] = pack ? static_cast<int>(pack->itemDescription().levels.size()) : 0;
    const auto areas = user.FindItems<DecorationAreaItem>();
    state["areasCompleted"] =
        static_cast<int>(std::ranges::count_if(areas, [](const auto& area) { return area->isComplete; }));
    state["items"] = LiveCounts(user);
    // Both counts are given under keys of their own, so a script can compare the running game with
    // the record to be saved.
    if (const Ref<IOfflineUserService> saved = locator.GetServiceOrDefault<IOfflineUserService>()) {
        if (const auto& record = saved->localUserNode()) state["savedItems"] = SavedCounts(*record);
    }
}

} // namespace

JsonObject DescribeState() {
    JsonObject state{{"scene", World::Get().activeScene().name()},
                     {"views", ListOf(Sight::Views())},
                     {"buttons", ListOf(Sight::Buttons())},
                     {"texts", ListOf(Sight::Texts())}};
    DescribeRecord(state);
    // A missing "level" tells the script that no game manager was found.
    if (const Ref<GameManager> gameManager = Board::Find()) state["level"] = Board::Describe(*gameManager);
    return state;
}
