#include <algorithm>
#include <atomic>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/ScriptedGame.h"
#include "foundation/actions/IGameActionQueue.h"
#include "gameplay/board/Level.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/Log.h"
#include "playtest/Board.h"
#include "playtest/Bot.h"
#include "playtest/Commands.h"
#include "playtest/TutorialsDone.h"
#include "shell/scenes/LoadSceneGameAction.h"

namespace {

/// The boards that the budgets speak of.
constexpr int BoardSize = 9;

/// Where the benchmarks start: a returning player on the main menu, who has seen the tutorials, and the
/// number of the first level in the pack whose board is 9 by 9.
class Harbour {
public:
    Harbour() {
        game_.Launch();
        game_.RunUntilMainMenu();
        CompleteEveryTutorial(MainController::instance()->serviceLocator());
        for (int number = 1; level_ == 0 && Succeeds(fmt::format("level {}", number)); ++number) {
            const CellBounds field = Board::Find()->level()->field();
            if (field.width() == BoardSize && field.height() == BoardSize) level_ = number;
            BackToMainMenu();
        }
    }

    /// False when no level of the pack has a board of 9 by 9.
    bool hasLevel() const { return level_ > 0; }

    Playtest& playtest() { return game_.playtest(); }

    bool Succeeds(std::string_view command) {
        return RunCommand(playtest(), command)["ok"] == Corvantine::JsonText::JsonValue(true);
    }

    bool EnterLevel() { return Succeeds(fmt::format("level {}", level_)) && Succeeds("until turn"); }

    void BackToMainMenu() {
        MainController::instance()->serviceLocator().GetService<IGameActionQueue>()->EnqueueGameAction(
            std::make_shared<LoadSceneGameAction>("MainMenu"));
        game_.RunUntilMainMenu();
    }

private:
    ScriptedGame game_;
    int level_ = 0;
};

/// From the main menu to the first turn of a 9 by 9 level. The level's pictures were decoded by an earlier
/// entry, so this is the cost of building the level, not of reading its files.
void EnterALevel(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Harbour harbour;
    if (!harbour.hasLevel()) state.SkipWithError("No level of the pack has a board of 9 by 9");
    for (auto _ : state) {
        if (!harbour.EnterLevel()) state.SkipWithError("The level did not start");
        state.PauseTiming();
        harbour.BackToMainMenu();
        state.ResumeTiming();
    }
    if (errors > 0) state.SkipWithError("Entering the level logged an error");
}
BENCHMARK(EnterALevel)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// A 9 by 9 level played to its end by the bot, each frame timed from the input that it gets to its finished
/// draw list: drags, drops, lines, chain reactions and the ends of turns alike.
void PlayALevel(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Harbour harbour;
    if (!harbour.hasLevel()) state.SkipWithError("No level of the pack has a board of 9 by 9");
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        if (!harbour.EnterLevel()) state.SkipWithError("The level did not start");
        state.ResumeTiming();
        harbour.playtest().RecordFrameTimes(&frames);
        Bot::Autoplay(harbour.playtest());
        harbour.playtest().RecordFrameTimes(nullptr);
        state.PauseTiming();
        harbour.BackToMainMenu();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p99_us"] = Percentile(frames, 0.99) * 1e6;
    state.counters["max_us"] = frames.empty() ? 0 : *std::ranges::max_element(frames) * 1e6;
    if (errors > 0) state.SkipWithError("The level logged an error");
}
BENCHMARK(PlayALevel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
