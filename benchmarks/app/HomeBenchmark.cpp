#include <algorithm>
#include <atomic>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Allocations.h"
#include "app/ScriptedGame.h"
#include "foundation/services/IServiceLocator.h"
#include "home/decoration/map/DecorationMapView.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "host/core/Log.h"
#include "player/views/DecorationAreaView.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"
#include "shell/views/ViewManager.h"

namespace {

using Clock = std::chrono::steady_clock;

ViewManager& Views() {
    return *MainController::instance()->serviceLocator().GetService<ViewManager>();
}

bool IsHomeReady() {
    const Ref<HomeScreen> home = Views().currentScreen.As<HomeScreen>();
    return home && home->isAreaReady() && home->object().activeInHierarchy();
}

/// A returning player on the home screen, with the first area loaded and nothing left moving.
class Home {
public:
    /// `isWaitingForALife`: a level was entered from the home screen and given up after its tutorial, so the
    /// lives counter counts down to the next life.
    explicit Home(bool isWaitingForALife) {
        game_.Launch();
        game_.RunUntilMainMenu();
        if (isWaitingForALife) {
            for (const char* const command :
                 {"until HomeScreen", "wait 1", "tap Play", "wait 1", "tap Continue", "until turn", "wait 1",
                  "tutorial", "wait 1", "tap Quit", "wait 1", "tap Continue"}) {
                if (!Succeeds(command)) fault_ = fmt::format("\"{}\" failed", command);
            }
        }
        Settle();
    }

    Playtest& playtest() { return game_.playtest(); }

    /// Empty, or what went wrong on the way.
    const std::string& fault() const { return fault_; }

    bool Succeeds(std::string_view command) {
        return RunCommand(playtest(), command)["ok"] == Corvantine::JsonText::JsonValue(true);
    }

    void Tap(std::string_view name) { playtest().Tap(Sight::TapPointOf(name)); }

    /// Until the home screen shows its area, and for a while after, so that what flies in has landed.
    void Settle() {
        playtest().RunUntil("home screen", IsHomeReady);
        playtest().RunFor(3);
    }

private:
    ScriptedGame game_;
    std::string fault_;
};

/// The home screen left alone, one frame an iteration, timed from its input to its finished draw list. Each
/// frame's allocations are counted, apart for those in which a text on the screen changed: the lives counter
/// ticks once a second while a life is on its way.
void LeaveTheHomeScreenAlone(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Home home(state.range(0) != 0);
    if (!home.fault().empty()) state.SkipWithError(home.fault().c_str());

    std::vector<double> frames;
    std::int64_t quietAllocations = 0, changedFrames = 0, changedAllocations = 0;
    std::vector<std::string> texts = Sight::Texts();
    for (auto _ : state) {
        const std::int64_t allocationsBefore = AllocationCount();
        const Clock::time_point start = Clock::now();
        home.playtest().RunFrame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::int64_t allocations = AllocationCount() - allocationsBefore;
        state.SetIterationTime(seconds);
        frames.push_back(seconds);

        std::vector<std::string> now = Sight::Texts();
        if (now != texts) {
            ++changedFrames;
            changedAllocations += allocations;
            texts = std::move(now);
        } else {
            quietAllocations += allocations;
        }
    }
    state.counters["p99_us"] = Percentile(frames, 0.99) * 1e6;
    state.counters["max_us"] = frames.empty() ? 0 : *std::ranges::max_element(frames) * 1e6;
    state.counters["quiet_allocs"] = static_cast<double>(quietAllocations);
    state.counters["text_frames"] = static_cast<double>(changedFrames);
    state.counters["allocs_per_text_frame"] =
        changedFrames == 0 ? 0 : static_cast<double>(changedAllocations) / static_cast<double>(changedFrames);
    if (errors > 0) state.SkipWithError("The home screen logged an error");
}
BENCHMARK(LeaveTheHomeScreenAlone)
    ->ArgName("waiting_for_a_life")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// One view that the home screen opens: the tap on its button, and what closes it again.
struct Opening {
    const char* name;
    const char* button;
    bool (*isOpen)();
    const char* close;
};

template <class T>
bool IsActive() {
    return static_cast<bool>(Views().FindView<T>(true));
}

/// The preview is open when the area that it shows is built.
bool IsPreviewOpen() {
    const Ref<PreviewDecorationAreaView> preview = Views().FindView<PreviewDecorationAreaView>(true);
    if (!preview) return false;
    const std::vector<Ref<DecorationAreaView>> areas = World::Get().FindAll<DecorationAreaView>();
    return std::ranges::any_of(areas, [](const Ref<DecorationAreaView>& area) {
        return area->isReady() && area->object().activeInHierarchy();
    });
}

bool IsPlayOfferOpen() {
    return Sight::IsPresent("BlockBoosterOverlay");
}

// The map is opened from the home tab, the preview from the map; the tasks view with no star to spend.
constexpr Opening Openings[] = {
    {"Tasks", "Tasks", IsActive<DecorationTasksView>, "Close"},
    {"NotEnoughStars", "Buy", IsActive<NotEnoughStarsOverlay>, "Close"},
    {"Map", "MapTab", IsActive<DecorationMapView>, "HomeTab"},
    {"Preview", "Boatyard", IsPreviewOpen, "Close"},
    {"PlayOffer", "Play", IsPlayOfferOpen, "Close"},
};

/// From the tap on a view's button to the first frame that shows the view whole, in the sum of the host's
/// frames. Each view was opened once before, so its pictures are decoded already.
void OpenAView(benchmark::State& state) {
    std::atomic<int> errors = 0;
    const LogSink sink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    const Opening& opening = Openings[state.range(0)];
    state.SetLabel(opening.name);
    Home home(false);

    // Where the view's button is.
    const auto prepare = [&] {
        if (opening.name == std::string_view("NotEnoughStars")) {
            home.Tap("Tasks");
            home.playtest().RunFor(1);
        } else if (opening.name == std::string_view("Preview")) {
            home.Tap("MapTab");
            home.playtest().RunFor(1);
        }
    };
    const auto putAway = [&] {
        home.Tap(opening.close);
        home.playtest().RunFor(1);
        if (opening.name == std::string_view("NotEnoughStars")) {
            home.Tap("Close");
            home.playtest().RunFor(1);
        } else if (opening.name == std::string_view("Preview")) {
            home.Tap("HomeTab");
            home.playtest().RunFor(1);
        }
        home.Settle();
    };

    // Once to decode its pictures.
    prepare();
    home.Tap(opening.button);
    home.playtest().RunUntil(opening.name, opening.isOpen);
    putAway();

    std::vector<double> frames, largest;
    for (auto _ : state) {
        prepare();
        frames.clear();
        home.playtest().RecordFrameTimes(&frames);
        home.Tap(opening.button);
        home.playtest().RunUntil(opening.name, opening.isOpen);
        home.playtest().RecordFrameTimes(nullptr);
        double total = 0;
        for (const double frame : frames) total += frame;
        state.SetIterationTime(total);
        largest.push_back(frames.empty() ? 0 : *std::ranges::max_element(frames));
        putAway();
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["largest_frame_us"] = *std::ranges::max_element(largest) * 1e6;
    if (errors > 0) state.SkipWithError("Opening the view logged an error");
}
BENCHMARK(OpenAView)
    ->ArgName("view")
    ->DenseRange(0, static_cast<int>(std::size(Openings)) - 1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
