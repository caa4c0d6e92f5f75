#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "foundation/json/Json.h"
#include "scenarios/Programs.h"

using namespace Corvantine::JsonText;

namespace {

/// How many seeds each profile gets, and how many inputs each seed gives. `scripts/soak` asks for many more.
int FromEnvironment(const char* name, int otherwise) {
    const char* const value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

struct Profile {
    const char* name;

    /// Played before the monkey comes.
    int levelsWon;

    friend void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }
};

/// Every answer of the run, one a line; the process has ended.
std::vector<JsonObject> Answers(ChildProcess& playtest) {
    std::vector<JsonObject> answers;
    std::istringstream lines(playtest.output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with('{')) continue;
        const JsonValue answer = Json::Deserialize(line);
        if (const auto* const object = answer.As<JsonObject>()) answers.push_back(*object);
    }
    return answers;
}

class Monkey : public testing::TestWithParam<Profile> {};

} // namespace

// Random taps, drags, back keys, trips to the background and clock jumps, from a fresh, a middle and a
// finished profile: the tool ends with every command done and no error logged (and, under the sanitizers, no
// report), the live and saved records agree, and the campaign goes on afterwards.
TEST_P(Monkey, BreaksNothingAndTheCampaignGoesOn) {
    const Profile& profile = GetParam();
    const TemporaryFolder prepared;
    if (profile.levelsWon > 0) {
        ChildProcess campaign({PathOfProgram("playtest"), "--data-dir", prepared.path().string()}, {},
                              fmt::format("campaign {}\n", profile.levelsWon));
        ASSERT_EQ(campaign.Wait(CampaignPatience), 0) << campaign.errors();
    }

    const int inputs = FromEnvironment("GLIMMERWHARFS_MONKEY_INPUTS", 400);
    for (int seed = 1; seed <= FromEnvironment("GLIMMERWHARFS_MONKEY_SEEDS", 2); ++seed) {
        SCOPED_TRACE(fmt::format("{} profile, seed {}", profile.name, seed));
        const TemporaryFolder data;
        std::filesystem::copy(prepared.path(), data.path(), std::filesystem::copy_options::recursive);
        ChildProcess monkey(
            {PathOfProgram("playtest"), "--data-dir", data.path().string(), "--seed", std::to_string(seed)},
            {}, fmt::format("until MainMenu\nmonkey {}\nstate\ncampaign 1\nstate\n", inputs));
        ASSERT_EQ(monkey.Wait(CampaignPatience), 0) << monkey.errors().substr(0, 4000);
        std::vector<JsonObject> answers = Answers(monkey);
        ASSERT_EQ(answers.size(), 5u);
        for (JsonObject* const state : {&answers[2], &answers[4]}) {
            EXPECT_EQ((*state)["items"], (*state)["savedItems"]);
        }
        const JsonValue* const won = answers[3].Find("levels");
        ASSERT_TRUE(won);
        // A finished profile has no level left to win.
        EXPECT_EQ(*won, JsonValue(answers[2]["levelsCompleted"] == answers[2]["levelCount"] ? 0 : 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, Monkey,
                         testing::Values(Profile{"fresh", 0}, Profile{"middle", 20}, Profile{"finished", 50}),
                         [](const testing::TestParamInfo<Profile>& info) {
                             return std::string(info.param.name);
                         });
