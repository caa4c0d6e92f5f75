#include "app/Game.h"
#include "app/MainController.h"
#include "app/RegisterTypes.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/json/Json.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialStateItem.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;

namespace {

class Campaign : public HostTest {
protected:
    Campaign() : HostTest(RegisterGameTypes) {
        StartGame();
        Expect("until MainMenu");
    }

    ~Campaign() override {
        playtest.reset();
        StopHost();
    }

    JsonObject Expect(std::string_view command) {
        JsonObject answer = RunCommand(*playtest, command);
        EXPECT_EQ(answer["ok"], JsonValue(true)) << command << ": " << Json::Serialize(JsonObject(answer));
        return answer;
    }

    std::optional<Playtest> playtest{std::in_place, platform, *host};
};

} // namespace

// What a player left open over the first level's board, which starts empty: a booster armed with nothing to
// hit, or the question whether to leave.
TEST_F(Campaign, GoesOnFromWhateverIsLeftOverTheBoard) {
    // The board boosters, as their hand-overs leave them later on.
    IServiceLocator& locator = MainController::instance()->serviceLocator();
    const auto state = locator.GetService<IAccountManager>()->localUser()->FindItem<TutorialStateItem>();
    for (const int handOver : {7021, 7022, 7024})
        state->Add(
            *locator.GetService<IDescriptionDatabase>()->FindDescription<TutorialDescription>(handOver));

    for (const auto& [button, view] : {std::pair("Bomb", "BoosterInstructionOverlay"),
                                       std::pair("RocketHorizontal", "BoosterInstructionOverlay"),
                                       std::pair("RocketVertical", "BoosterInstructionOverlay"),
                                       std::pair("Quit", "ChangeSceneOverlay")}) {
        SCOPED_TRACE(button);
        Expect("level 1");
        Expect("until turn");
        Expect("tutorial"); // the first time, the level's own
        Expect("wait 1");
        Expect(fmt::format("tap {}", button));
        Expect(fmt::format("until {}", view));
        EXPECT_EQ(Expect("campaign 1")["levels"], JsonValue(1));
    }
}
