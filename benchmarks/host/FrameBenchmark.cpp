#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Allocations.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/LargePageHeap.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/Stage.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"

// Every allocation in this program is counted, so that a benchmark can say how many its frame made.

namespace {

std::atomic<std::int64_t> allocationCount{0};

void* Allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole number of alignments.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// Both kinds come from malloc, so one free serves every form. Kept out of line: inlined into a caller of the
// plain new, a bare free would look to g++ like a mismatched pair.
[[gnu::noinline]] void Release(void* memory) noexcept {
    std::free(memory);
}

} // namespace

std::int64_t AllocationCount() {
    // The large-page heap serves the scene's small objects without coming here.
    return allocationCount.load(std::memory_order_relaxed) + LargePageHeap::allocationCount();
}

void* operator new(std::size_t size) {
    if (void* const memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* const memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}

namespace {

/// Wakes once a frame, as a component does that waits for something to happen.
class Ticker final : public Component {
public:
    static void Describe(TypeBuilder<Ticker>& type) { type.Field("isTicking", &Ticker::isTicking); }

    bool isTicking = false;
    int ticks = 0;

private:
    void OnStart() override {
        if (isTicking) StartRoutine(Tick());
    }

    Routine Tick() {
        for (;;) {
            const NextFrame nextFrame;
            co_await nextFrame;
            ++ticks;
        }
    }
};

/// A world seen by one camera, of clusters of 40 objects each: a quarter of them sprites, a twentieth texts,
/// a twentieth moved by tweens, a twentieth waking routines, and the rest plain objects that hold the others.
/// At rest, nothing is started, so that no frame changes anything.
class Clusters final : public HostTest {
public:
    static constexpr int ClusterSize = 40;

    Clusters(std::int64_t objectCount, bool isMoving)
        : HostTest([](TypeRegistry& types) { types.Add<Ticker>(); }) {
        auto dot = std::make_unique<Sprite>(Texture::FromBitmap(Bitmap({16, 16}, Pixel{255, 255, 255, 255})));
        dot->pixelsPerUnit = 64;
        content.Add("Dot", std::move(dot));
        content.Add("Cluster", ClusterYaml(isMoving));
        const Ref<Template> cluster = content.Load<Template>("Cluster");

        Spawn("components: {Camera: {orthographicSize: 10}}");
        for (std::int64_t i = 0; i < objectCount / ClusterSize; ++i) {
            const Ref<SceneObject> clone = cluster->root().Clone();
            clone->transform().SetLocalPosition(
                {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10 % 19) - 9});
            if (!isMoving) continue;
            for (const char* mover : {"MoverA", "MoverB"})
                Tween::MoveLocal(clone->Find(mover), {0, 0.5f}, 1)
                    .Relative()
                    .Loops(Tween::Forever, LoopKind::YoYo);
        }
        RunFrames(2);
    }

    using HostTest::RunFrames;

private:
    void TestBody() override {}

    static std::string ClusterYaml(bool isMoving) {
        std::string yaml = fmt::format(R"(children:
  - name: MoverA
    children: [{{name: Holder, children: [{{name: Sprite, components: {{SpriteRenderer: {{sprite: Dot}}}}}}]}}]
  - name: MoverB
    position: [0.5, 0]
    children: [{{name: Holder, children: [{{name: Sprite, components: {{SpriteRenderer: {{sprite: Dot}}}}}}]}}]
  - name: Caption
    position: [0, -0.4]
    children:
      - {{name: Title, components: {{WorldText: {{text: Harbour 12, size: [1, 0.3], style: {{size: 0.2}}}}}}}}
      - {{name: Score, position: [0, -0.2], components: {{WorldText: {{text: "9 870", size: [1, 0.3], style: {{size: 0.2}}}}}}}}
  - {{name: TickerA, components: {{Ticker: {{isTicking: {0}}}}}}}
  - {{name: TickerB, components: {{Ticker: {{isTicking: {0}}}}}}})",
                                       isMoving);
        // Four rows of two sprites and four plain objects.
        for (int row = 0; row < 4; ++row) {
            yaml += fmt::format(R"(
  - name: Row
    position: [0, {}]
    children:)",
                                0.1f * static_cast<float>(row));
            for (int column = 0; column < 6; ++column) {
                yaml += column < 2 ? R"(
      - {name: Sprite, components: {SpriteRenderer: {sprite: Dot}}})"
                                   : R"(
      - {name: Spot})";
            }
        }
        return yaml;
    }
};

/// Runs the frames of the benchmark, and says how many allocations and quads each frame made, and what the
/// median and the slowest tenth of the frames took.
///
/// The mean, which the benchmark reports as its time, takes in every moment that the machine spent elsewhere.
/// At 20,000 objects a frame's memory no longer fits in a core's own cache and lives in the one that the core
/// shares, so a burst of work from outside slows those frames by up to half for as long as it lasts, and
/// frames of 2,000 objects hardly at all; the median frame is what the frame itself costs.
void RunTimedFrames(benchmark::State& state, Clusters& clusters) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::duration> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        const Clock::time_point start = Clock::now();
        clusters.RunFrames();
        frames.push_back(Clock::now() - start);
        allocations += AllocationCount() - before;
    }
    const auto microseconds = [&](std::size_t rank) {
        std::ranges::nth_element(frames, frames.begin() + static_cast<std::ptrdiff_t>(rank));
        return std::chrono::duration<double, std::micro>(frames[rank]).count();
    };
    state.counters["median_us"] = microseconds(frames.size() / 2);
    state.counters["p90_us"] = microseconds(frames.size() * 9 / 10);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(Stage::Get().lastFrame().quads().size());
}

/// A frame from reading input to the finished draw list, in which the tweens move their objects and the
/// routines wake. The scripted display shows nothing, so drawing the list is not part of it.
void FrameWithTweensAndRoutines(benchmark::State& state) {
    Clusters clusters(state.range(), true);
    RunTimedFrames(state, clusters);
}
BENCHMARK(FrameWithTweensAndRoutines)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// The same world with nothing going on.
void FrameAtRest(benchmark::State& state) {
    Clusters clusters(state.range(), false);
    RunTimedFrames(state, clusters);
}
BENCHMARK(FrameAtRest)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
