#include <sstream>

#include <fmt/format.h>

#include "scenarios/Programs.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// More than the pack holds; the first level that it lacks ends the script.
constexpr int MostLevels = 100;

/// The first dozen levels, which between them use every block kind.
constexpr int FewestLevels = 12;

} // namespace

// The bot plays as a player does, through the real input path, and wins every level of the pack without a
// booster: a level that it cannot win is too hard or broken.
TEST(Levels, TheBotWinsEveryLevelOfThePack) {
    std::string script = "until MainMenu\n";
    for (int level = 1; level <= MostLevels; ++level) script += fmt::format("level {}\nautoplay\n", level);
    ChildProcess playtest({PathOfProgram("playtest"), "--seed", "7"}, {{"DISPLAY", std::nullopt}}, script);
    playtest.Wait();

    std::istringstream answers(playtest.output());
    std::string line;
    ASSERT_TRUE(std::getline(answers, line));
    ASSERT_EQ(line, R"({"ok":true})") << playtest.errors();
    int played = 0;
    for (int level = 1; std::getline(answers, line); ++level) {
        if (line.starts_with(R"({"ok":false)")) {
            EXPECT_THAT(line, HasSubstr(fmt::format("The pack has {} levels.", level - 1)));
            break;
        }
        ASSERT_TRUE(std::getline(answers, line)) << "level " << level << "\n" << playtest.errors();
        EXPECT_THAT(line, StartsWith(R"({"ok":true,"won":true,)")) << "level " << level;
        ++played;
    }
    EXPECT_GE(played, FewestLevels) << playtest.errors();
}
