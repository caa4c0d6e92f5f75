#include <fmt/format.h>

#include "app/Game.h"
#include "app/RegisterTypes.h"
#include "foundation/json/Json.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;

namespace {

/// The first dozen levels, which between them use every block kind, are won at the first go.
constexpr int FirstLevels = 12;

/// Every level is won within this many goes: one that the bot cannot win is too hard, or broken.
constexpr int MostTries = 10;

/// The game started for a new player, played from its main menu through the playtest tool's commands.
class Levels : public HostTest {
protected:
    Levels() : HostTest(RegisterGameTypes) {
        StartGame();
        Expect("until MainMenu");
    }

    ~Levels() override { StopHost(); }

    JsonObject Run(std::string_view command) { return RunCommand(playtest, command); }

    void Expect(std::string_view command) {
        JsonObject answer = Run(command);
        ASSERT_EQ(answer["ok"], JsonValue(true)) << command << ": " << Json::Serialize(std::move(answer));
    }

    /// False once the pack has no such level.
    bool HasLevel(int number) { return Run(fmt::format("level {}", number))["ok"] == JsonValue(true); }

    bool Wins() {
        JsonObject answer = Run("autoplay");
        EXPECT_EQ(answer["ok"], JsonValue(true)) << Json::Serialize(JsonObject(answer));
        return answer["won"] == JsonValue(true);
    }

    Playtest playtest{platform, *host};
};

} // namespace

// The bot plays as a player does, through the real input path, and uses no booster.
TEST_F(Levels, TheBotWinsTheFirstDozenAtOnceAndEveryOtherLevelWithinTenGoes) {
    int levels = 0;
    for (int level = 1; HasLevel(level); ++level, ++levels) {
        bool won = Wins();
        int tries = 1;
        for (; !won && tries < MostTries; ++tries) {
            ASSERT_TRUE(HasLevel(level));
            won = Wins();
        }
        EXPECT_TRUE(won) << "level " << level << " was not won in " << MostTries << " goes";
        if (level <= FirstLevels) {
            EXPECT_EQ(tries, 1) << "level " << level;
        }
    }
    EXPECT_GE(levels, FirstLevels);
}

// A new player's first dozen levels pay for the whole of the first area, and what the screen shows is what is
// saved.
TEST_F(Levels, ACampaignOfTwelveLevelsRestoresTheFirstAreaAndEndsOnTheHomeScreen) {
    JsonObject played = Run("campaign 12");
    ASSERT_EQ(played["ok"], JsonValue(true)) << Json::Serialize(JsonObject(played));
    EXPECT_EQ(played["levels"], JsonValue(12));

    JsonObject state = Run("state");
    EXPECT_EQ(state["levelsCompleted"], JsonValue(12));
    EXPECT_GE(*state["areasCompleted"].As<std::int64_t>(), 1);
    EXPECT_EQ(state["views"], JsonValue(JsonArray{"HomeScreen"}));
    EXPECT_EQ(state["items"], state["savedItems"]);
}
