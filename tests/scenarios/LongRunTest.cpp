#include <cstdlib>

#include <malloc.h>

#include "host/assets/AssetLibrary.h"
#include "host/core/LiveTrackedCount.h"
#include "scenarios/PlayedGame.h"

namespace {

/// How many runs of the game, each entering four levels. `scripts/soak` asks for 50.
int RunCount() {
    const char* const count = std::getenv("GLIMMERWHARFS_RUNS");
    return count ? std::atoi(count) : 8;
}

struct Footprint {
    int objects = 0;
    std::size_t tracked = 0;
    std::size_t handles = 0;
    std::size_t assets = 0;
    std::size_t heapBytes = 0;
};

Footprint Measure() {
    Footprint footprint;
    World::Get().Visit(Inactive::Include, [&](const SceneObject&) { ++footprint.objects; });
    footprint.tracked = LiveTrackedCount();
    footprint.handles = AssetLibrary::Get().liveHandleCount();
    footprint.assets = AssetLibrary::Get().loadedAssetCount();
    footprint.heapBytes = mallinfo2().uordblks;
    return footprint;
}

class LongRun : public PlayedGame {};

} // namespace

// Many level entries and restarts in one process: once the first runs have warmed up, every run ends with
// the same objects, handles and assets alive, and memory does not creep.
TEST_F(LongRun, LevelEntriesAndRestartsLeaveNothingBehind) {
    constexpr int WarmUpRuns = 2;
    constexpr std::size_t HeapSlack = 2 << 20;
    std::optional<Footprint> settled;
    for (int run = 1; run <= std::max(RunCount(), WarmUpRuns + 1); ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        if (run > 1) Restart();
        for (const int level : {3, 17, 33, 50}) ASSERT_TRUE(HasLevel(level));
        Expect("until turn");
        const Footprint now = Measure();
        if (run == WarmUpRuns) settled = now;
        if (run <= WarmUpRuns) continue;
        EXPECT_EQ(now.objects, settled->objects);
        EXPECT_EQ(now.tracked, settled->tracked);
        EXPECT_EQ(now.handles, settled->handles);
        EXPECT_EQ(now.assets, settled->assets);
        EXPECT_LE(now.heapBytes, settled->heapBytes + HeapSlack);
    }
}
