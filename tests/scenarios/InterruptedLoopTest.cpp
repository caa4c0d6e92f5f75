#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/json/Json.h"
#include "scenarios/Programs.h"
#include "support/Eventually.h"

namespace fs = std::filesystem;
using namespace Corvantine::JsonText;

namespace {

constexpr int CoinId = 1001;
constexpr int StarId = 1003;
constexpr int LevelPackId = 1201;
constexpr int FirstAreaId = 6100;
constexpr int SecondAreaId = 6200;

/// The device's clock at the first start; each start comes an hour after the one before.
constexpr std::int64_t FirstStart = 1'894'017'600;

const JsonValue* Member(const JsonValue& value, std::string_view key) {
    const JsonObject* const object = value.As<JsonObject>();
    return object ? object->Find(key) : nullptr;
}

std::int64_t Number(const JsonValue* value) {
    const std::int64_t* const number = value ? value->As<std::int64_t>() : nullptr;
    return number ? *number : 0;
}

bool Lists(const JsonValue& state, std::string_view key, std::string_view name) {
    const JsonValue* const list = Member(state, key);
    if (!list || !list->As<JsonArray>()) return false;
    return std::ranges::find(*list->As<JsonArray>(), JsonValue(name)) != list->As<JsonArray>()->end();
}

/// The record in the data folder, as the file holds it; null when there is none.
JsonValue SavedRecord(const fs::path& data) {
    std::ifstream file(data / "json_save", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return Json::Deserialize(text);
}

/// The saved item of that id, or null.
const JsonValue* SavedItem(const JsonValue& record, int id) {
    const JsonValue* const items = Member(record, "items");
    if (!items || !items->As<JsonArray>()) return nullptr;
    for (const JsonValue& item : *items->As<JsonArray>()) {
        if (Number(Member(item, "id")) == id) return &item;
    }
    return nullptr;
}

/// What the loop has come to, from the file.
struct Progress {
    std::int64_t stars = 0, coins = 0, levelsWon = 0;
    int firstAreaTasks = 0, firstAreaTasksSeen = 0, tasksWithoutLook = 0;
    bool isFirstAreaComplete = false, holdsSecondArea = false;

    explicit Progress(const JsonValue& record) {
        for (const int id : {CoinId, StarId}) {
            const JsonValue* const item = SavedItem(record, id);
            const JsonValue* const components = item ? Member(*item, "components") : nullptr;
            if (!components || !components->As<JsonArray>()) continue;
            for (const JsonValue& component : *components->As<JsonArray>()) {
                if (const JsonValue* const count = Member(component, "count"))
                    (id == CoinId ? coins : stars) = Number(count);
            }
        }
        if (const JsonValue* const pack = SavedItem(record, LevelPackId)) {
            if (const JsonValue* const levels = Member(*pack, "levels"); levels && levels->As<JsonArray>()) {
                for (const JsonValue& level : *levels->As<JsonArray>())
                    levelsWon +=
                        Member(level, "isCompleted") && *Member(level, "isCompleted") == JsonValue(true);
            }
        }
        if (const JsonValue* const area = SavedItem(record, FirstAreaId)) {
            isFirstAreaComplete =
                Member(*area, "isComplete") && *Member(*area, "isComplete") == JsonValue(true);
            for (const JsonValue& task : *Member(*area, "tasks")->As<JsonArray>()) {
                const bool isComplete = *Member(task, "isComplete") == JsonValue(true);
                firstAreaTasks += isComplete;
                firstAreaTasksSeen += *Member(task, "hasCompleteBeenSeen") == JsonValue(true);
                tasksWithoutLook += isComplete && !Member(task, "customizationId");
            }
        }
        holdsSecondArea = SavedItem(record, SecondAreaId) != nullptr;
    }

    /// A look that a kill kept from the file is chosen again at the next start, so it is not compared.
    bool operator==(const Progress& other) const {
        const auto fields = [](const Progress& p) {
            return std::tie(p.stars, p.coins, p.levelsWon, p.firstAreaTasks, p.firstAreaTasksSeen,
                            p.isFirstAreaComplete, p.holdsSecondArea);
        };
        return fields(*this) == fields(other);
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << fmt::format(
               "{{stars {}, coins {}, levels {}, tasks {} ({} seen, {} without a look), area {}, "
               "next area {}}}",
               p.stars, p.coins, p.levelsWon, p.firstAreaTasks, p.firstAreaTasksSeen, p.tasksWithoutLook,
               p.isFirstAreaComplete ? "complete" : "open", p.holdsSecondArea ? "held" : "locked");
}

/// The playtest tool on the test's data folder. Its commands come one at a time through a pipe that stays
/// open, so that between two of them it runs no frame, and a kill lands exactly there.
class Game {
public:
    Game(const fs::path& data, const fs::path& pipe, int start)
        : data_(data),
          process_({PathOfProgram("playtest"), "--data-dir", data.string(), "--now",
                    fmt::format("{}", FirstStart + 3600 * start), pipe.string()}),
          // Opened for writing and reading, so that neither end waits for the other, and the tool never sees
          // the end of its script.
          commands_(open(pipe.c_str(), O_RDWR | O_CLOEXEC)) {}

    ~Game() { close(commands_); }

    /// The tool's answer; it fails the test when it is not ok.
    JsonValue Run(std::string_view command) {
        const std::string line = fmt::format("{}\n", command);
        EXPECT_EQ(write(commands_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ++sent_;
        // The game's log shares the stream; the answers are the lines that are JSON objects.
        std::vector<std::string> answers;
        const bool answered = Eventually([&] {
            answers.clear();
            // Only whole lines: the last one may still be being written. With none, rfind's npos + 1 is 0.
            const std::string written = process_.output();
            std::istringstream output(written.substr(0, written.rfind('\n') + 1));
            for (std::string each; std::getline(output, each);) {
                if (each.starts_with('{')) answers.push_back(each);
            }
            return std::ssize(answers) >= sent_;
        });
        EXPECT_TRUE(answered) << command << " was not answered: " << process_.errors();
        JsonValue answer = answered ? Json::Deserialize(answers.back()) : JsonValue();
        const JsonValue* const ok = Member(answer, "ok");
        EXPECT_TRUE(ok && *ok == JsonValue(true)) << command << ": " << Json::Serialize(answer);
        return answer;
    }

    /// Until the game shows its home screen with nothing on the way.
    JsonValue AtHome() {
        Run("until HomeScreen");
        Run("wait 3");
        return Run("state");
    }

    std::int64_t Count(int itemId, std::string_view record = "items") {
        const JsonValue state = Run("state");
        return Number(Member(*Member(state, record), fmt::format("{}", itemId)));
    }

    /// The file, once the last save has reached it: it holds the counts that the game holds as saved.
    Progress Landed() {
        const std::int64_t stars = Count(StarId, "savedItems"), coins = Count(CoinId, "savedItems");
        std::optional<Progress> landed;
        EXPECT_TRUE(Eventually([&] {
            landed.emplace(SavedRecord(data_));
            return landed->stars == stars && landed->coins == coins;
        }));
        return *landed;
    }

    /// Once what counts has reached the file. A later save that changes no count (the look of a bought task,
    /// say) may still be on its way: that is a moment to be killed at too.
    void Kill() {
        Landed();
        KillNow();
    }

    /// Whatever is still held back from the file, as in the middle of a tutorial.
    void KillNow() {
        process_.Signal(SIGKILL);
        EXPECT_EQ(process_.Wait(), 128 + SIGKILL);
    }

private:
    fs::path data_;
    ChildProcess process_;
    int commands_;
    std::ptrdiff_t sent_ = 0;
};

class InterruptedLoop : public testing::Test {
protected:
    InterruptedLoop() { EXPECT_EQ(mkfifo(pipe().c_str(), S_IRUSR | S_IWUSR), 0); }

    fs::path data() const { return folder.path() / "data"; }
    fs::path pipe() const { return folder.path() / "commands"; }

    /// A new run on the same data, which must reach its home screen with what the last one saved.
    void Restart(const Progress& before) {
        game.reset();
        game = std::make_unique<Game>(data(), pipe(), ++starts);
        game->Run("until MainMenu");
        const JsonValue state = game->AtHome();
        const Progress after = game->Landed();
        EXPECT_EQ(after, before) << "the start lost, or granted, something";
        EXPECT_EQ(after.tasksWithoutLook, 0) << "a bought task is drawn as nothing";
        const JsonValue* const items = Member(state, "items");
        const JsonValue* const saved = Member(state, "savedItems");
        EXPECT_TRUE(items && saved && *items == *saved) << Json::Serialize(state);
    }

    /// Wins the next level, which the bot does at the first go early in the pack, and comes home.
    void WinALevel() {
        const std::int64_t next = game->Landed().levelsWon + 1;
        game->Run(fmt::format("level {}", next));
        ASSERT_EQ(*Member(game->Run("autoplay"), "won"), JsonValue(true)) << "level " << next;
        game->Run("until LevelCompleteOverlay");
        game->Run("wait 1");
        game->Run("tap Continue");
        game->AtHome();
        ASSERT_EQ(game->Landed().levelsWon, next);
    }

    /// Buys the first task on offer. False when the list offers none that the stars pay for.
    bool BuyATask() {
        const std::int64_t stars = game->Count(StarId);
        game->Run("tap Tasks");
        game->Run("wait 1");
        const JsonValue list = game->Run("state");
        if (!Lists(list, "buttons", "Buy")) {
            if (Lists(list, "buttons", "Close")) game->Run("tap Close");
            game->Run("wait 1");
            return false;
        }
        game->Run("tap Buy");
        game->Run("wait 0.2");
        if (game->Count(StarId) < stars) return true;
        // Too dear: the overlay that says so, and the list below it, are closed.
        game->Run("wait 1");
        for (int closes = 0; closes < 2 && Lists(game->Run("state"), "buttons", "Close"); ++closes) {
            game->Run("tap Close");
            game->Run("wait 1");
        }
        return false;
    }

    TemporaryFolder folder;
    std::unique_ptr<Game> game;
    int starts = 0;
};

} // namespace

// The loop killed where its steps are two saves apart: the game starts again with nothing lost and nothing
// granted twice, and the player can go on.
TEST_F(InterruptedLoop, AKillAnywhereInTheLoopLosesNothingGrantsNothingTwiceAndLeavesAWayOn) {
    game = std::make_unique<Game>(data(), pipe(), starts);
    game->Run("until MainMenu");
    game->AtHome();
    WinALevel();

    // Bought through the first task's tutorial, which saves it as it ends: the Play that it lights last
    // offers the next level.
    game->Run("tutorial");
    const Progress bought = game->Landed();
    ASSERT_EQ(bought.firstAreaTasks, 1);
    game->Kill();
    Restart(bought);

    // The area's last task bought and seen changing, but not ticked off in the list, so the chest is shut.
    for (Progress now = game->Landed(); now.firstAreaTasks < 8; now = game->Landed()) {
        ASSERT_LT(now.levelsWon, 20) << now;
        if (BuyATask()) {
            game->AtHome();
        } else {
            WinALevel();
        }
        if (HasFailure()) return;
    }
    game->AtHome();
    const Progress allBought = game->Landed();
    EXPECT_FALSE(allBought.isFirstAreaComplete);
    game->Kill();
    Restart(allBought);

    // Ticked off, the area completes and its chest opens: the rewards are the player's at once.
    game->Run("tap Tasks");
    game->Run("until ShowRewardsView");
    game->Run("wait 1");
    const Progress rewarded = game->Landed();
    EXPECT_TRUE(rewarded.isFirstAreaComplete);
    EXPECT_GT(rewarded.coins, allBought.coins);
    game->Kill();
    Restart(rewarded);

    // The chest is not offered again; the next area is, until it is taken.
    const JsonValue state = game->Run("state");
    EXPECT_FALSE(Lists(state, "views", "ShowRewardsView"));
    EXPECT_TRUE(Lists(state, "views", "UnlockAreaView")) << Json::Serialize(state);
    game->Kill();
    Restart(rewarded);

    // The way on is open: the campaign unlocks the next area and plays on.
    game->Run("campaign 1");
    const Progress after = game->Landed();
    EXPECT_TRUE(after.holdsSecondArea) << after;
    EXPECT_EQ(after.levelsWon, rewarded.levelsWon + 1);
}

// Killed in the middle of the first task's tutorial, with its task bought: the next start comes back to where
// the tutorial began, the tutorial starts again, and done to its end it buys the task once.
TEST_F(InterruptedLoop, AKillInTheMiddleOfATutorialLeavesItToBeDoneAgainAndGrantsNothingTwice) {
    game = std::make_unique<Game>(data(), pipe(), starts);
    game->Run("until MainMenu");
    game->AtHome();
    WinALevel();
    const Progress before = game->Landed();
    ASSERT_EQ(before.firstAreaTasks, 0);

    // Marlo's two lines, then the Tasks button and the first task's price, each in the spotlight's hole.
    for (const std::string_view step :
         {"tap 0.5 0.5", "wait 1", "tap 0.5 0.5", "wait 1", "tap Hole", "wait 1", "tap Hole", "wait 0.5"}) {
        game->Run(step);
    }
    ASSERT_LT(game->Count(StarId), before.stars) << "the task was not bought";
    game->KillNow();
    Restart(before);
    EXPECT_TRUE(Lists(game->Run("state"), "views", "ManagedDialogueView"))
        << "the tutorial did not start again";

    game->Run("tutorial");
    const Progress after = game->Landed();
    EXPECT_EQ(after.firstAreaTasks, 1);
    EXPECT_LT(after.stars, before.stars);
    game->Kill();
    Restart(after);
    EXPECT_EQ(*Member(game->Run("state"), "tutorial"), JsonValue(false));
}
