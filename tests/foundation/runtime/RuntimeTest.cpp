#include <thread>

#include "foundation/runtime/DebugUtils.h"
#include "foundation/runtime/LoadingProgress.h"
#include "foundation/runtime/ThreadDispatcher.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;
using Runtime = HostTest;

TEST_F(Runtime, ATaggedMessageIsWrittenOnlyWhenAllItsChannelsAreOn) {
    using enum DebugChannel;
    Platform::Get().preferences->SetInt("DEBUG_CHANNELS", 3);
    DebugUtils::Log("untagged");
    DebugUtils::LogFormat("both {}", Analytics | Animation, "on");
    DebugUtils::Log("one off", Analytics | Achievement);
    DebugUtils::ToggleChannel(Analytics);
    DebugUtils::ToggleChannel(Server);
    DebugUtils::Log("toggled off", Analytics);
    DebugUtils::WriteChannels();

    EXPECT_THAT(log.TakeInfos(), ElementsAre("untagged", "both on"));
    EXPECT_EQ(Platform::Get().preferences->GetInt("DEBUG_CHANNELS"), 34);
    EXPECT_EQ(DebugUtils::GetChannelColour(Tutorials), "#4682B4");
}

TEST_F(Runtime, PostedActionsRunInOrderOnTheMainThread) {
    ThreadDispatcher::Create();
    ThreadDispatcher::Create();
    LoadScene("Next", "objects: []");
    std::string trace;
    std::jthread([&] {
        EXPECT_FALSE(ThreadDispatcher::IsMainThread());
        ThreadDispatcher::DispatchOnMainThread([&] {
            trace += ThreadDispatcher::IsMainThread() ? "a" : "?";
            ThreadDispatcher::DispatchOnMainThread([&] { trace += "c"; });
        });
        ThreadDispatcher::DispatchOnMainThread([&] { trace += "b"; });
    }).join();
    RunFrames();

    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(World::Get().FindAll<ThreadDispatcher>().size(), 1);
}

TEST_F(Runtime, TheLoadingBarMovesAtLeastAtEachTasksMinimumRate) {
    struct Download : LoadingProgressTask {
        Download() : LoadingProgressTask(0.5f, 0) {}
        float GetProgress() const override { return 0.2f; }
        using LoadingProgressTask::OnCompleted;
    };
    LoadingProgress progress;
    auto task = std::make_unique<Download>();
    Download& download = *task;
    progress.AddTask(std::make_unique<LinearLoadingProgressTask>(0.1f, 0.1f));
    progress.AddTask(std::move(task));

    RunFor(5);
    EXPECT_NEAR(progress.GetProgress(), 0.05 + 0.1, 1e-4);
    download.OnCompleted();
    RunFor(10);
    EXPECT_NEAR(progress.GetProgress(), 0.1 + 0.5, 1e-4);
    progress.SetBaseProgress(0.3f);
    EXPECT_EQ(progress.GetProgress(), 0.3f);
}

} // namespace
