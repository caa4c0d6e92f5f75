/*
 * Measures in frames when the delayed callbacks of the coroutine helpers arrive. FramesUntilCalled
 * starts a routine from a probe's update, runs frames until the callback has noted the frame
 * number, and returns the difference. Durations in seconds become frame counts at 60 frames per
 * second of game time.
 */
#include "foundation/RegisterTypes.h"
#include "foundation/objects/CoroutineUtils.h"
#include "host/core/FrameTime.h"
#include "support/HostTest.h"
#include "support/Probe.h"

namespace {

class CoroutineUtilsTest : public HostTest {
protected:
    CoroutineUtilsTest() : HostTest(RegisterFoundationTypes) { RunFrames(3); }

    /// Starts the routine from a component's update, and gives how many frames later the callback came.
    int FramesUntilCalled(std::function<Routine(std::function<void()>)> start) {
        // Minus one means "not yet". It limits the start to the first update and ends the frame
        // loop below.
        int startFrame = -1, calledFrame = -1;
        const Ref<SceneObject> object = Spawn("{}");
        object->AddComponent<Probe>([&](Probe& probe, std::string_view step) {
            if (step != "Update" || startFrame >= 0) return;
            startFrame = FrameTime::Get().frameCount();
            probe.StartRoutine(start([&] { calledFrame = FrameTime::Get().frameCount(); }));
        });
        // The cap of 200 frames ends the wait for a callback that never comes, which is then
        // reported as -1.
        for (int frame = 0; frame < 200 && calledFrame < 0; ++frame) RunFrames();
        // The probe's function refers to locals of this method, so the object must be gone before
        // they are.
        object->DestroyImmediately();
        return calledFrame < 0 ? -1 : calledFrame - startFrame;
    }
};

TEST_F(CoroutineUtilsTest, TheCallbackComesAfterTheFramesOrTheGameTime) {
    using namespace CoroutineUtils;
    struct Case {
        std::string_view name;
        std::function<Routine(std::function<void()>)> start;
        int frames;
    };
    // Waiting for no frames calls back within the starting frame, but waiting for zero seconds
    // still takes one. Equal bounds make the random duration fixed: 0.25 s is 15 frames.
    const Case cases[] = {
        {"0 frames", [](auto callback) { return WaitForFramesAndCallback(0, callback); }, 0},
        {"2 frames", [](auto callback) { return WaitForFramesAndCallback(2, callback); }, 2},
        {"5 frames", [](auto callback) { return WaitForFramesAndCallback(5, callback); }, 5},
        {"0.5 s", [](auto callback) { return WaitForSecondsAndCallback(0.5f, callback); }, 30},
        {"0 s", [](auto callback) { return WaitForSecondsAndCallback(0, callback); }, 1},
        {"0.25 s to 0.25 s",
         [](auto callback) { return WaitForRandomDurationAndCallback(0.25f, 0.25f, callback); }, 15},
    };
    for (const Case& c : cases) EXPECT_EQ(FramesUntilCalled(c.start), c.frames) << c.name;
}

TEST_F(CoroutineUtilsTest, ARandomDurationStaysInItsRange) {
    for (int i = 0; i < 10; ++i) {
        const int frames = FramesUntilCalled([](auto callback) {
            return CoroutineUtils::WaitForRandomDurationAndCallback(0.2f, 0.3f, callback);
        });
        // The range of 0.2 to 0.3 s spans 12 to 18 frames, with both ends allowed.
        EXPECT_GE(frames, 12);
        EXPECT_LE(frames, 18);
    }
}

TEST_F(CoroutineUtilsTest, AnEmptyCallbackIsSkipped) {
    const Ref<Probe> probe = Spawn("{}")->AddComponent<Probe>();
    // Calling an empty std::function would throw, so the routine has to test it and still finish.
    const RoutineHandle seconds = probe->StartRoutine(CoroutineUtils::WaitForSecondsAndCallback(0.1f, {}));
    const RoutineHandle frames = probe->StartRoutine(CoroutineUtils::WaitForFramesAndCallback(1, {}));
    // Ten frames outlast both waits, as 0.1 s is about six.
    RunFrames(10);
    EXPECT_FALSE(seconds.isRunning());
    EXPECT_FALSE(frames.isRunning());
}

} // namespace
