/*
 * Checks tweens by running frames of a quarter second and comparing the value or transform they
 * drive with worked-out positions. Most tests tween a plain float through a getter and a setter,
 * with a scene object as the target that decides how long the tween lives. Later tests stop,
 * destroy or throw from callbacks, and await a tween in a routine.
 */
#include "host/animation/tweens/Tween.h"
#include "support/HostTest.h"
#include "support/Probe.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

class Tweens : public HostTest {
protected:
    Tween TweenValue(float end, float duration = 1) {
        return Tween::To(
            object, [this] { return value; }, [this](float given) { value = given; }, end, duration);
    }
    void RunQuarters(int count = 1) {
        for (int i = 0; i < count; ++i) host->RunFrame(0.25);
    }

    // Initialised after the base class is constructed, so the host's set-up comes before the
    // object.
    Ref<SceneObject> object = SceneObject::Create("Target");
    float value = 10;
};

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    for (const EnumTable::Member& member : NamesOf(Easing{}).members()) {
        const auto easing = static_cast<Easing>(member.value);
        // Step is a jump by design, so the smoothness check leaves it out.
        if (easing == Easing::Step) continue;
        // Each step is 0.0005 wide, so the tolerance of 0.012 allows a slope of up to 24 and still
        // catches a jump.
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Eased(easing, i / 2000.0f), Eased(easing, (i + 1) / 2000.0f), 0.012f) << member.name;
    }
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InOutQuad below gives 2 * 0.25 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(Eased(Easing::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Easing::InOutQuad, 0.25f), 0.125f);
    EXPECT_GT(Eased(Easing::OutBack, 0.6f), 1);
}

TEST_F(Tweens, TheSetUpShapesThePath) {
    struct Case {
        Tween tween;
        std::vector<float> quarters;
        bool isDone = true;
    };
    // These are functions and not ready cases, because a tween must start only after value is back
    // at 10.
    const std::function<Case()> cases[] = {
        [&] {
            return Case{TweenValue(14), {11, 12, 13, 14}};
        },
        [&] {
            return Case{TweenValue(14, 0), {14}};
        },
        [&] {
            return Case{TweenValue(4, 0.5f).Relative().Delay(0.5f), {10, 10, 12, 14}};
        },
        [&] {
            // At 0.5 the first loop ends and the second begins, so the value seen is the start,
            // 10, and not 14.
            return Case{TweenValue(14, 0.5f).Loops(2), {12, 10, 12, 14}};
        },
        [&] {
            return Case{TweenValue(14, 0.5f).Loops(2, LoopKind::YoYo), {12, 14, 12, 10}};
        },
        [&] {
            return Case{
                TweenValue(14, 0.5f).Loops(Tween::Forever, LoopKind::YoYo), {12, 14, 12, 10, 12}, false};
        },
        [&] {
            return Case{TweenValue(14, 0.5f).Ease(Easing::InQuad), {11, 14}};
        },
        [&] {
            // The curve's 3 units of time are fitted to the tween's duration. It reaches 1 halfway
            // and 2 at the end, so the value goes twice the distance, to 10 + 4 * 2 = 18.
            return Case{TweenValue(14, 0.5f).Ease(Curve::Linear(0, 0, 3, 2)), {14, 18}};
        },
        [&] {
            return Case{TweenValue(4).Punch(2, 0.5f), {13, 10, 9.5f, 10}};
        },
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(&start - cases);
        value = 10;
        const Case c = start();
        std::vector<float> seen;
        while (seen.size() < c.quarters.size()) {
            // Checked before each frame, so a tween that finishes earlier than its list of values
            // fails.
            EXPECT_FALSE(c.tween.isDone());
            RunQuarters();
            seen.push_back(value);
        }
        EXPECT_THAT(seen, Pointwise(FloatNear(1e-4f), c.quarters));
        EXPECT_EQ(c.tween.isDone(), c.isDone);
        // The endless case would otherwise go on writing to value during the cases after it.
        c.tween.Kill();
    }
}

TEST_F(Tweens, AdditiveMovesBendEachOthersPathAndStillArrive) {
    Tween::Move(object, {0, -2}, 0.5f).Relative().Additive().Loops(2, LoopKind::YoYo);
    Tween::Move(object, {8, 0}, 1).Relative().Additive().Delay(0.25f);
    RunQuarters(2);
    // The first move is at its far point, y = -2. The second has run 0.25 after its delay, a
    // quarter of 8, so x = 2.
    EXPECT_EQ(object->transform().position(), Vec2(2, -2));
    RunQuarters(3);
    EXPECT_EQ(object->transform().position(), Vec2(8, 0));

    Tween::MoveOffset(object, {0, 2}, 1).Jump(10);
    RunQuarters(2);
    // Halfway from (8, 0) to (0, 2) is (4, 1), and the jump adds its full height of 10 there.
    EXPECT_EQ(object->transform().offset(), Vec2(4, 11));
}

TEST_F(Tweens, PauseCompleteAndKill) {
    int completions = 0;
    const Tween tween = TweenValue(14).OnComplete(object, [&] { ++completions; });
    tween.Pause();
    RunQuarters(8);
    tween.Resume();
    RunQuarters();
    EXPECT_EQ(value, 11);

    const Tween other = Tween::Rotate(SceneObject::Create("Other"), 90, 10);
    Tween::CompleteAll(object);
    // The tween is already complete, and a second call must not run its callback again.
    tween.Complete();
    EXPECT_EQ(value, 14);

    TweenValue(0).OnComplete(object, [&] { ++completions; });
    Tween::KillAll(object);
    RunQuarters(8);
    EXPECT_EQ(value, 14);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(other.isPlaying());
}

TEST_F(Tweens, CallbacksMayKillStartDestroyAndThrow) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const auto never = [] { ADD_FAILURE(); };
    Tween selfKilling = Tween::Rotate(other, 90, 0.25f).OnComplete(other, never);
    // The kill comes in the very frame that would complete the tween, and must still suppress the
    // completion.
    selfKilling.OnUpdate(other, [&] { selfKilling.Kill(); });
    Tween::Rotate(other, 90, 0.25f).OnComplete(other, [] { throw Exception("Boom"); });
    Tween::Scale(other, Vec2(2), 0.25f).OnComplete(object, never).OnComplete(other, [&] {
        // Starts many tweens while others are being updated. They must not advance in this same
        // frame, so the position stays at 0.
        for (int i = 0; i < 100; ++i) Tween::MoveLocal(other, {1, 1}, 0.25f);
    });
    const Tween orphan = TweenValue(0).OnComplete(other, never);
    object->DestroyImmediately();
    // The callback belongs to other, which is alive, so it is the loss of the target that ends
    // this tween.
    EXPECT_TRUE(orphan.isDone());
    RunQuarters();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Boom")));
    EXPECT_EQ(other->transform().localPosition(), Vec2(0));
    EXPECT_EQ(value, 10);

    Tween::Rotate(other, 0, 1).OnUpdate(other, [&] { other->DestroyImmediately(); });
    // This callback has an endless lifetime, yet it must not run once the tween before it has
    // destroyed their shared target.
    Tween::Rotate(other, 0, 1).OnUpdate(Lifetime::Endless(), never);
    RunQuarters(2);
    EXPECT_FALSE(other);
}

// The tween is taken by value and so lives in the coroutine, while isOver must outlive the
// routine.
Routine Await(Tween tween, bool* isOver) {
    co_await tween;
    *isOver = true;
}

TEST_F(Tweens, ARoutineCanAwaitOne) {
    bool isOver = false;
    object->AddComponent<Probe>()->StartRoutine(Await(TweenValue(14), &isOver));
    RunQuarters(3);
    EXPECT_FALSE(isOver);
    // The tween ends with the fourth quarter; the fifth leaves the routine a frame to resume.
    RunQuarters(2);
    EXPECT_TRUE(isOver);
}

} // namespace
