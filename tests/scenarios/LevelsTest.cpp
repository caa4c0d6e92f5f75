#include "scenarios/PlayedGame.h"

using namespace Corvantine::JsonText;

namespace {

/// The first dozen levels, which between them use every block kind, are won at the first go.
constexpr int FirstLevels = 12;

/// Every level is won within this many goes: one that the bot cannot win is too hard, or broken.
constexpr int MostTries = 10;

class Levels : public PlayedGame {
protected:
    bool Wins() {
        JsonObject answer = Run("autoplay");
        EXPECT_EQ(answer["ok"], JsonValue(true)) << Json::Serialize(JsonObject(answer));
        return answer["won"] == JsonValue(true);
    }
};

} // namespace

// The bot plays as a player does, through the real input path, and uses no booster.
TEST_F(Levels, TheBotWinsTheFirstDozenAtOnceAndEveryOtherLevelWithinTenGoes) {
    int levels = 0;
    for (int level = 1; HasLevel(level); ++level, ++levels) {
        bool won = Wins();
        int tries = 1;
        // A lost level is tried again after a restart, as a player who quit would, and is dealt other pieces:
        // on the same seed every go would be the same game.
        for (; !won && tries < MostTries; ++tries) {
            ++hostOptions.seed;
            Restart();
            ASSERT_TRUE(HasLevel(level));
            won = Wins();
        }
        if (!won) Restart();
        EXPECT_TRUE(won) << "level " << level << " was not won in " << MostTries << " goes";
        if (level <= FirstLevels) {
            EXPECT_EQ(tries, 1) << "level " << level;
        }
    }
    EXPECT_GE(levels, FirstLevels);
}

// A new player plays the whole pack and restores the whole harbour with its stars, what the screen shows is
// what is saved, and Play then says that more levels are on their way.
TEST_F(Levels, ACampaignThroughThePackRestoresAllThreeAreasAndEndsOnTheHomeScreen) {
    JsonObject played = Run("campaign 50");
    ASSERT_EQ(played["ok"], JsonValue(true)) << Json::Serialize(JsonObject(played));

    JsonObject state = Run("state");
    EXPECT_EQ(played["levels"], state["levelCount"]);
    EXPECT_EQ(state["levelsCompleted"], state["levelCount"]);
    EXPECT_EQ(state["areasCompleted"], JsonValue(3));
    EXPECT_EQ(state["views"], JsonValue(JsonArray{"HomeScreen"}));
    EXPECT_EQ(state["items"], state["savedItems"]);
    Expect("tap Play");
    Expect("until MoreLevelsOverlay");
}
