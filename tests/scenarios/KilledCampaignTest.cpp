#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "foundation/json/Json.h"
#include "host/platform/Files.h"
#include "scenarios/Programs.h"

using namespace Corvantine::JsonText;

namespace {

/// How often the game is killed. `scripts/soak` asks for many more.
int KillCount() {
    const char* const count = std::getenv("GLIMMERWHARFS_KILLS");
    return count ? std::atoi(count) : 6;
}

std::string ReadFile(const Files::Path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The answer to the last command of a playtest run.
JsonObject LastAnswer(ChildProcess& playtest, std::chrono::seconds patience = Patience) {
    EXPECT_EQ(playtest.Wait(patience), 0) << playtest.errors() << playtest.output();
    const std::string output = playtest.output();
    const std::size_t lastLine = output.rfind('\n', output.size() - 2);
    const JsonValue answer =
        Json::Deserialize(lastLine == std::string::npos ? output : output.substr(lastLine + 1));
    const JsonObject* const object = answer.As<JsonObject>();
    return object ? *object : JsonObject();
}

/// What the game says of itself after a start on the data, without playing. The tool ends well only if no
/// error was logged.
JsonObject StateAfterStart(const Files::Path& data) {
    ChildProcess game({PathOfProgram("playtest"), "--data-dir", data.string()}, {},
                      "until MainMenu\nstate\n");
    return LastAnswer(game);
}

int IntIn(JsonObject& object, const char* key) {
    const std::int64_t* const number = object[key].As<std::int64_t>();
    return number ? static_cast<int>(*number) : -1;
}

} // namespace

// The game killed at random moments of a campaign: every time, the save on disk is whole, the game starts
// and logs no error, the live and saved records agree, no level won before is lost, and the
// campaign can still be played to its end.
TEST(KilledCampaign, LosesNothingAndCanAlwaysBeFinished) {
    const TemporaryFolder data;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> milliseconds(30, 400);
    int levelsCompleted = 0;

    for (int kill = 1; kill <= KillCount(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        {
            ChildProcess campaign({PathOfProgram("playtest"), "--data-dir", data.path().string(), "--seed",
                                   std::to_string(kill)},
                                  {}, "campaign 50\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
            campaign.Signal(SIGKILL);
            campaign.Wait();
        }

        // Written by the game's own writer, a whole save reads and writes back to the same bytes, after the
        // byte-order mark that it begins with.
        constexpr std::string_view Mark = "\xEF\xBB\xBF";
        std::string save = ReadFile(data.path() / "json_save");
        if (save.starts_with(Mark)) save.erase(0, Mark.size());
        const bool isWhole = save.empty() || Json::Serialize(Json::Deserialize(save)) == save;
        ASSERT_TRUE(isWhole) << save.size() << " bytes that do not read back";

        JsonObject state = StateAfterStart(data.path());
        ASSERT_EQ(state["ok"], JsonValue(true));
        EXPECT_EQ(state["items"], state["savedItems"]);
        const int completed = IntIn(state, "levelsCompleted");
        EXPECT_GE(completed, levelsCompleted);
        levelsCompleted = completed;
    }

    ChildProcess rest({PathOfProgram("playtest"), "--data-dir", data.path().string()}, {},
                      "campaign 50\nstate\n");
    JsonObject state = LastAnswer(rest, CampaignPatience);
    ASSERT_EQ(state["ok"], JsonValue(true));
    EXPECT_EQ(state["levelsCompleted"], state["levelCount"]);
    EXPECT_EQ(state["areasCompleted"], JsonValue(3));
    EXPECT_EQ(state["items"], state["savedItems"]);
}
