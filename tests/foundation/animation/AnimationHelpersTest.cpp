/*
 * Checks the helpers that start animator states, wait for them and pass on their events, against a
 * small graph with clips one second long. Time moves in frames of a quarter second, so a clip
 * takes four frames and the results can be given as exact counts of frames. A wait runs as a
 * routine on the animator, wrapped so that it raises a flag when it is over.
 */
#include "foundation/RegisterTypes.h"
#include "foundation/animation/AnimatorParameter.h"
#include "foundation/animation/AnimatorUtils.h"
#include "host/animation/clips/ClipPlayer.h"
#include "support/HostTest.h"

namespace {

using namespace AnimatorUtils;

enum class Pose { Idle, Wave };
// Gives the helpers the names behind the values: Pose::Wave stands for the state and the trigger
// called "Wave".
ENUM_NAMES(Pose, Idle, Wave)

Routine Flag(Routine wait, bool* isOver) {
    // The wait is taken by value, so it lives in this routine's own frame for as long as the
    // routine is suspended.
    co_await wait;
    *isOver = true;
}

class AnimationHelpers : public HostTest {
protected:
    AnimationHelpers() : HostTest(RegisterFoundationTypes) {
        content.Add("Loop", "{is: AnimationClip, length: 1, loop: true}");
        content.Add("Once", "{is: AnimationClip, length: 1}");
        // Wave has no transition that leaves it when its clip is over, so the animator stays there
        // after the clip has ended. The tests rely on this to tell a finished state from a playing
        // one.
        content.Add("Graph", R"(
is: AnimatorGraph
parameters: {Wave: Trigger, stars: Int}
states: {Idle: Loop, Wave: Once, Proud: Loop}
transitions: [{to: Wave, when: Wave}, {to: Proud, when: stars == 3}])");
        animator = Spawn("components: {Animator: {graph: Graph}}")->GetComponent<Animator>();
    }

    void RunQuarters(int count = 1) {
        for (int i = 0; i < count; ++i) host->RunFrame(0.25);
    }

    // Counts the frames until the wait is over, including the one in which it notices. A result of
    // 20 means that it did not end in time.
    int QuartersUntil(Routine wait) {
        bool isOver = false;
        animator->StartRoutine(Flag(std::move(wait), &isOver));
        int count = 0;
        for (; !isOver && count < 20; ++count) RunQuarters();
        // Needed when the limit is reached: a routine still waiting would later write to isOver,
        // which is gone once this method returns.
        animator->StopAllRoutines();
        return count;
    }

    Ref<Animator> animator;
};

// Idle loops, so it still counts as playing after 1.5 seconds. Wave is at 0.75 after three
// quarters and refuses a second start; after the fourth it has finished and can be started again.
// The variant that does not interrupt wants Idle to be playing, so it refuses at that point, as it
// does without an animator.
TEST_F(AnimationHelpers, AStateIsTriggeredOnlyWhenItIsNotPlaying) {
    RunQuarters(6);
    EXPECT_FALSE(PlayAnimation(animator, "Idle"));
    EXPECT_FALSE(PlayAnimationNonInterrupting({}, Pose::Wave, Pose::Idle));
    EXPECT_TRUE(PlayAnimationNonInterrupting(animator, Pose::Wave, Pose::Idle));
    RunQuarters(3);
    EXPECT_FALSE(PlayAnimation(animator, "Wave"));
    RunQuarters();
    EXPECT_FALSE(PlayAnimationNonInterrupting(animator, Pose::Wave, Pose::Idle));
    EXPECT_TRUE(PlayAnimation(animator, "Wave"));
    RunQuarters();
    EXPECT_EQ(animator->currentState().normalizedTime, 0.25f);
}

// No frame runs here, so a forced state takes effect at once. During the fade currentState still
// gives Wave, but the helpers go by the state being faded to: Idle, which loops, where Wave does
// not.
TEST_F(AnimationHelpers, AForcedStateCountsAsPlayingFromTheStartOfItsFade) {
    ForceState(animator, Pose::Wave, 0, 0.99f);
    EXPECT_TRUE(IsLastFrameBeforeNextLoop(animator->currentState()));
    ForceState(animator, HashName("Idle"), 0.5f, 0.99f);
    EXPECT_TRUE(animator->currentState().IsName("Wave"));
    EXPECT_TRUE(IsAnimationPlaying(animator, "Idle"));
    EXPECT_TRUE(IsAnimationLooping(animator));
    EXPECT_FALSE(IsLastFrameBeforeNextLoop(GetPlayingAnimatorStateInfo(animator)));
}

// Routines run before animators, so a wait sees each pose in the following frame.
TEST_F(AnimationHelpers, WaitsEndWithTheAnimation) {
    RunQuarters(10);
    // After ten quarters Idle stands at 2.5 loops. The wait ends at the next full loop and not one
    // whole length later: two frames bring the state to 3.0, and the third sees it.
    EXPECT_EQ(QuartersUntil(WaitAnimationToPlayLength(animator, "Idle", 1)), 3);

    animator->SetTrigger("Wave");
    // Four frames play the clip and the fifth sees its end. With half the length, below, it is two
    // frames and one more.
    EXPECT_EQ(QuartersUntil(WaitForAnimationToStop(animator, "Wave")), 5);
    animator->SetTrigger("Wave");
    EXPECT_EQ(QuartersUntil(WaitAnimationToPlayLength(animator, "Wave", 0.5f)), 3);
    animator->Play("Wave");
    EXPECT_EQ(QuartersUntil(WaitForCurrentAnimationToStop(animator)), 6);

    const Ref<SceneObject> toast = Spawn("components: {ClipPlayer: {clip: Once, playOnEnable: true}}");
    EXPECT_EQ(QuartersUntil(AnimationUtils::WaitForAnimationToStop(toast->GetComponent<ClipPlayer>())), 5);
}

// Both components ask to apply their value when enabled, but only stars does so, and 3 leads to
// Proud. The trigger waits for an explicit SetTrigger, which the first component sends after it
// has been renamed to Wave.
TEST_F(AnimationHelpers, AParameterAppliesItsValueWhenEnabledUnlessItIsATrigger) {
    const Ref<SceneObject> child = Spawn(R"(
components:
  AnimatorParameter: {parameterName: stars, setValueWhenEnabled: true, intValue: 3}
  AnimatorParameter#2: {parameterName: Wave, setValueWhenEnabled: true, boolValue: true})",
                                         &animator->object());
    RunQuarters();
    EXPECT_TRUE(IsAnimationPlaying(animator, "Proud"));

    const Ref<AnimatorParameter> parameter = child->GetComponent<AnimatorParameter>();
    parameter->SetParameterName("Wave");
    parameter->SetTrigger();
    RunQuarters();
    EXPECT_TRUE(IsAnimationPlaying(animator, "Wave"));
}

// The event at 0 has no entry and must neither fail nor hold up the one at 0.1; both fall into the
// first quarter second. Of the two entries for Landed only the first is called. Wrong stays active
// only if neither the second one nor the entry for Other has run.
TEST_F(AnimationHelpers, AClipsEventReachesTheFirstEntryWithItsAsset) {
    for (const char* const name : {"Landed", "Other", "Unheard"})
        content.Add(name, "is: AnimationEventAsset");
    content.Add("Drop", R"(
is: AnimationClip
events:
  - {time: 0, call: AnimationEventReceiver.OnAnimationEvent, with: Unheard}
  - {time: 0.1, call: AnimationEventReceiver.OnAnimationEvent, with: Landed})");
    const Ref<SceneObject> root = Spawn(R"(
components:
  ClipPlayer: {clip: Drop, playOnEnable: true}
  AnimationEventReceiver:
    entries:
      - {eventAsset: Other, evt: {target: Wrong, call: SetActive, with: false}}
      - {eventAsset: Landed, evt: {target: Right, call: SetActive, with: false}}
      - {eventAsset: Landed, evt: {target: Wrong, call: SetActive, with: false}}
children: [{name: Right}, {name: Wrong}])");
    RunQuarters();
    EXPECT_FALSE(root->Find("Right")->activeSelf());
    EXPECT_TRUE(root->Find("Wrong")->activeSelf());
}

} // namespace
