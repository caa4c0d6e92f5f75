#include <atomic>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/MainController.h"
#include "app/launch/AppLauncher.h"
#include "host/Host.h"
#include "host/core/Log.h"
#include "host/scene/World.h"
#include "playtest/Playtest.h"

namespace {

/// The whole game, with its shipped content, on the scripted platform and one data folder for all its runs.
class Game {
public:
    /// A start as a process begins it, up to its first frame.
    void Launch() {
        HostOptions options = GameHostOptions();
        options.seed = 1;
        options.isRepeatable = true;
        host_ = std::make_unique<Host>(platform_, options);
        StartGame();
        playtest_.emplace(platform_, *host_);
        playtest_->RunFrame();
    }

    /// Where a start ends: the main menu, with its user.
    void RunUntilMainMenu() {
        playtest_->RunUntil("main menu", [] {
            return World::Get().activeScene().name() == "MainMenu" && MainController::instance()->localUser();
        });
    }

    /// Quits, and leaves the data as the next process finds it.
    void Quit() {
        playtest_.reset();
        host_.reset();
        platform_.Relaunch();
    }

private:
    ScriptedPlatform platform_;
    std::unique_ptr<Host> host_;
    std::optional<Playtest> playtest_;
};

/// A returning player: the data folder holds what a first start left, so the record, the analytics id and
/// the preferences are read rather than made. Nothing is drawn. The quit between runs is not counted.
void StartUpOfAReturningPlayer(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    Game game;
    game.Launch();
    game.RunUntilMainMenu();
    game.Quit();

    for (auto _ : state) {
        game.Launch();
        game.RunUntilMainMenu();
        state.PauseTiming();
        if (AppLauncher::isFirstLaunch()) state.SkipWithError("The data folder was taken for a new install");
        game.Quit();
        state.ResumeTiming();
    }
    if (errors > 0) state.SkipWithError("The start logged an error");
}
BENCHMARK(StartUpOfAReturningPlayer)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
