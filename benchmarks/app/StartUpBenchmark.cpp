#include <atomic>

#include <benchmark/benchmark.h>

#include "app/ScriptedGame.h"
#include "app/launch/AppLauncher.h"
#include "host/core/Log.h"

namespace {

/// A returning player: the data folder holds what a first start left, so the record, the analytics id and
/// the preferences are read rather than made. Nothing is drawn. The quit between runs is not counted.
void StartUpOfAReturningPlayer(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    ScriptedGame game;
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
