/*
 * Drives coroutines that belong to a component frame by frame, and reads how far each has come
 * from a string that they append to. The string is shared, so a test can still read it after the
 * actor has gone, and its use count shows what still holds it. Between them the tests cover the
 * kinds of wait, stopping from within, waiting for another routine, failures and long loops.
 */
#include "host/core/FrameTime.h"
#include "host/core/Task.h"
#include "support/HostTest.h"
#include "support/Probe.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Actor final : public Component {
public:
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
    bool isReleased = false;

    // Adds a letter after each wait, so the trace names the wait it is held up at: "ab" means that
    // the 0.2 seconds are not over.
    Routine EveryWait(Task<std::string> task) {
        *trace += 'a';
        co_await NextFrame();
        *trace += 'b';
        co_await Seconds(0.2f);
        *trace += 'c';
        co_await Until([this] { return isReleased; });
        const std::string result = co_await task;
        *trace += result;
    }

    /// Holds a copy of `trace`, whose count shows whether the frame has been freed.
    Routine Interrupted(std::function<void(Actor&)> interrupt) {
        const std::shared_ptr<std::string> held = trace;
        co_await NextFrame();
        // The next line reads the member trace, so the actor's memory has to last until the
        // following wait even if interrupt destroys it.
        interrupt(*this);
        *trace += "goes on to its wait";
        // The condition holds from the start, so nothing but being stopped can keep the routine
        // from passing here.
        co_await Until([] { return true; });
        *held += " and past it";
    }

    Routine Outer(Routine inner) {
        const std::shared_ptr<std::string> held = trace;
        try {
            // Goes on both when inner finishes and when it is stopped. An exception other than
            // IOException leaves this routine too.
            co_await inner;
            *held += ", outer";
        } catch (const IOException& error) {
            *held += error.what();
        }
    }

    Routine After(RoutineHandle other) {
        co_await other;
        *trace += "after";
    }

    Routine Count(int times) {
        for (int i = 0; i < times; ++i) co_await Nothing();
        *trace = "counted";
    }

    Routine Nothing() { co_return; }

    template <class Failure>
    Routine Throw() {
        co_await NextFrame();
        throw Failure("thrown");
    }
};

class RoutineTest : public HostTest {
protected:
    Ref<Actor> NewActor() { return SceneObject::Create("Stage")->AddComponent<Actor>(); }
};

TEST_F(RoutineTest, RunsAtOnceAndThenAfterEachWait) {
    const Ref<Actor> actor = NewActor();
    TaskSource<std::string> source;
    const RoutineHandle handle = actor->StartRoutine(actor->EveryWait(source.task()));
    EXPECT_EQ(*actor->trace, "a");

    // Twelve frames leave the wait of 0.2 seconds just short of its end: thirty more at scale 0
    // add nothing, and a single one at scale 1 completes it.
    RunFrames(12);
    EXPECT_EQ(*actor->trace, "ab");
    FrameTime::Get().SetScale(0);
    RunFrames(30);
    EXPECT_EQ(*actor->trace, "ab");
    FrameTime::Get().SetScale(1);
    RunFrames();
    EXPECT_EQ(*actor->trace, "abc");

    // Disabling the component does not stop its routines: this one still passes Until, then waits
    // for the task, which has no result yet.
    actor->SetEnabled(false);
    actor->isReleased = true;
    RunFrames();
    EXPECT_TRUE(handle.isRunning());
    source.SetResult(", and a result too long to fit inside the string");
    RunFrames();
    EXPECT_EQ(*actor->trace, "abc, and a result too long to fit inside the string");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, StoppedFromInsideItGoesNoFurtherThanItsNextWait) {
    const std::function<void(Actor&)> interruptions[] = {
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) { actor.DestroyComponentImmediately(); },
        [](Actor& actor) { actor.object().DestroyImmediately(); },
        [](Actor& actor) {
            // Switching the object off stops the routine, and switching it on again must not bring
            // it back.
            actor.object().SetActive(false);
            actor.object().SetActive(true);
        },
        [this](Actor&) { LoadScene("Next", "objects: []"); },
    };
    for (const auto& interrupt : interruptions) {
        const Ref<Actor> actor = NewActor();
        const std::shared_ptr<std::string> trace = actor->trace;
        actor->StartRoutine(actor->Outer(actor->Interrupted(interrupt)));
        // The first frame runs the interruption; the second would carry a routine that was still
        // alive past its last wait.
        RunFrames(2);

        EXPECT_EQ(*trace, "goes on to its wait");
        // The test holds one reference and a living actor another. A higher count would mean that
        // the frame of Outer or Interrupted was never freed.
        EXPECT_EQ(trace.use_count(), actor ? 2 : 1);
    }
}

TEST_F(RoutineTest, WhoeverWaitsForAStoppedRoutineGoesOn) {
    const Ref<Actor> waiter = NewActor(), dying = NewActor();
    const RoutineHandle started = dying->StartRoutine(dying->EveryWait(Task<std::string>::FromResult()));
    waiter->StartRoutine(waiter->After(started));
    // The outer routine runs on waiter but the inner one belongs to dying, so dying's end has to
    // wake a routine of another component.
    waiter->StartRoutine(waiter->Outer(dying->EveryWait(Task<std::string>::FromResult())));
    RunFrames(2);
    ASSERT_EQ(*waiter->trace, "");

    dying->object().Destroy();
    RunFrames(2);
    EXPECT_EQ(*waiter->trace, "after, outer");
}

TEST_F(RoutineTest, AFailureReachesTheOuterRoutineOrElseTheLog) {
    const Ref<Actor> actor = NewActor();
    actor->StartRoutine(actor->Outer(actor->Throw<IOException>()));
    actor->StartRoutine(actor->Outer(actor->Throw<ArgumentException>()));
    RunFrames();

    EXPECT_EQ(*actor->trace, "thrown");
    // Outer catches the IOException and puts its text in the trace; the ArgumentException passes
    // through it and is logged under the names of object and component.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[Stage (Actor)] thrown"));
}

TEST_F(RoutineTest, ALongLoopOfFinishedAwaitsDoesNotGrowTheStack) {
    const Ref<Actor> actor = NewActor();
    // All 200,000 awaits are over before StartRoutine returns. If each went on through a nested
    // call, that many calls would pile up on the stack.
    actor->StartRoutine(actor->Count(200'000));
    EXPECT_EQ(*actor->trace, "counted");
}

} // namespace
