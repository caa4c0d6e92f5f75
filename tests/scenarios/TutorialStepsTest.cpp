#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RegisterTypes.h"
#include "foundation/json/Json.h"
#include "gameplay/rules/GameManager.h"
#include "home/tutorials/steps/TutorialAnalyticsStepName.h"
#include "playtest/Board.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/AnalyticsEndpoint.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;

namespace {

/// The last step name, in the order of the enumeration.
constexpr int LastStep = static_cast<int>(TutorialAnalyticsStepName::game_16_002);

/// A new player, with the analytics endpoint on loopback.
class TutorialSteps : public HostTest {
protected:
    TutorialSteps() : HostTest(RegisterGameTypes) {
        StartGame();
        playtest.emplace(platform, *host);
        Expect("until MainMenu");
    }

    ~TutorialSteps() override {
        playtest.reset();
        StopHost();
    }

    void Expect(std::string_view command) {
        JsonObject answer = RunCommand(*playtest, command);
        ASSERT_EQ(answer["ok"], JsonValue(true)) << command << ": " << Json::Serialize(std::move(answer));
    }

    /// The step names of the tutorial events that have arrived since the last call.
    std::vector<std::string> ArrivedSteps() {
        while (AnalyticsEndpoint::AwaitAnswers()) playtest->RunFrame();
        std::vector<std::string> steps;
        for (const PostedEvent& event : endpoint.TakeEvents()) {
            if (event.name() == "tutorialStep") steps.push_back(event["stepName"]);
        }
        return steps;
    }

    AnalyticsEndpoint endpoint;
    std::optional<Playtest> playtest;
};

} // namespace

// Each tutorial followed by what the screen shows: the first level and the first task, Marlo's continue after
// the first lost level, and one wherever a new kind of block or a booster first turns up. Every step event
// arrives, once.
TEST_F(TutorialSteps, ANewPlayerLedThroughEveryTutorialSendsEachStepEventOnce) {
    std::vector<std::string> arrived;
    const auto collect = [&] {
        for (std::string& step : ArrivedSteps()) arrived.push_back(std::move(step));
    };
    Expect("campaign 1");
    collect();
    Expect("level 2");
    Board::Find()->FailLevel();
    Expect("until LevelFailedOverlay");
    Expect("tutorial");
    Expect("autoplay");
    collect();
    Expect("campaign 15");
    collect();

    std::vector<std::string> missing;
    for (int value = 1; value <= LastStep; ++value) {
        const std::string name = EnumName(static_cast<TutorialAnalyticsStepName>(value));
        const auto times = std::ranges::count(arrived, name);
        if (times == 0) missing.push_back(name);
        EXPECT_LE(times, 1) << name << " arrived " << times << " times";
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(LastStep, 35);
}
