/*
 * Checks how work done in the background reports back to the main thread, either to a callback
 * tied to an owner or to a coroutine that awaits it. Results, exceptions and cancellation each
 * have to reach whoever waits, and a failure that nobody awaits goes to the log. The last test
 * ends the host while work is still pending.
 */
#include <thread>

#include "host/core/Task.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;

class Saver : public Tracked {
public:
    explicit Saver(std::vector<std::string>& disk) : disk_(disk) {}

    Task<int> SaveTwice(std::string text) {
        for (int i = 0; i < 2; ++i) {
            // Captures the disk and a copy of the text but not the Saver, which may be gone while
            // the write runs. The disk must outlive the write.
            const auto write = RunInBackground([&disk = disk_, text] { disk.push_back(text); });
            co_await write;
        }
        co_return 2;
    }

private:
    std::vector<std::string>& disk_;
};

Task<std::string> Outcome(Task<int> task) {
    try {
        const int value = co_await task;
        co_return std::to_string(value);
    } catch (const Exception& error) {
        co_return error.what();
    }
}

using TaskTest = HostTest;

TEST_F(TaskTest, TheWorkLeavesTheMainThreadAndTheContinuationComesBack) {
    Tracked owner;
    std::thread::id worker, continuation;
    RunInBackground([] { return std::this_thread::get_id(); }).Then(owner, [&](const auto& task) {
        worker = task.TakeResult();
        continuation = std::this_thread::get_id();
    });
    // This owner is a temporary that dies with the statement, before a frame is run, so its
    // callback must be dropped.
    RunInBackground([] {}).Then(Tracked(), [](const auto&) { ADD_FAILURE() << "Its owner has gone."; });
    RunFrames();

    EXPECT_NE(worker, continuation);
    EXPECT_EQ(continuation, std::this_thread::get_id());
}

TEST_F(TaskTest, WhoeverAwaitsLearnsOfEveryEnding) {
    std::vector<std::string> disk;
    Saver saver(disk);
    const std::vector outcomes = {
        Outcome(saver.SaveTwice("kept")),
        Outcome(Saver(disk).SaveTwice("owner gone")),
        Outcome(RunInBackground([]() -> int { throw IOException("disk full"); })),
        Outcome(TaskSource<int>().task()),
    };
    RunFrames();

    std::vector<std::string> results;
    for (const auto& outcome : outcomes) results.push_back(outcome.TakeResult());
    EXPECT_THAT(results, ElementsAre("2", "The task was canceled.", "disk full", "The task was canceled."));
    // The second Saver dies with the statement that made it: its first write still lands, but its
    // coroutine is canceled before asking for another. The saver that lives on writes twice.
    EXPECT_THAT(disk, ElementsAre("kept", "owner gone", "kept"));
}

TEST_F(TaskTest, AFailureThatNobodySawIsLogged) {
    RunInBackground([] { throw IOException("disk full"); });
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[Task] disk full"));
}

TEST_F(TaskTest, QuittingFinishesFileWorkButWaitsForNothingElse) {
    std::vector<std::string> disk;
    Saver saver(disk);
    TaskSource<int> silentServer;
    const Task<std::string> request = Outcome(silentServer.task());
    saver.SaveTwice("save");

    // The second write is asked for only after the first is done, so quitting has to let the
    // coroutine go on as well as empty the queue.
    host.reset();
    EXPECT_THAT(disk, ElementsAre("save", "save"));
    EXPECT_THROW(request.TakeResult(), TaskCanceledException);
}

} // namespace
