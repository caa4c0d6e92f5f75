/*
 * Answers what an animator is playing and drives it by trigger or state name. IsAnimationLooping
 * and IsAnimationPlaying go through GetPlayingAnimatorStateInfo, so during a transition they speak
 * of the state being entered, and PlayAnimation relies on that to leave a trigger unset when its
 * state is already on the way. The waits are coroutines that look again once a frame.
 */
#include "foundation/animation/AnimatorUtils.h"

#include "host/animation/clips/ClipPlayer.h"
#include "host/core/Exceptions.h"
#include "host/core/FrameTime.h"

namespace {

void RequireLayer(int layerIndex) {
    if (layerIndex != 0) throw ArgumentOutOfRangeException("An animator has only layer 0.");
}

bool IsRunning(const AnimatorStateInfo& state) {
    // A looping state runs on past 1, so the time decides only for one that does not loop.
    return state.loop || state.normalizedTime < 1;
}

} // namespace

namespace AnimatorUtils {

AnimatorStateInfo GetPlayingAnimatorStateInfo(Ref<Animator> animator, int layerIndex) {
    RequireLayer(layerIndex);
    return animator->isInTransition() ? animator->nextState() : animator->currentState();
}

bool IsAnimationLooping(Ref<Animator> animator, int layerIndex) {
    return GetPlayingAnimatorStateInfo(animator, layerIndex).loop;
}

bool IsAnimationPlaying(Ref<Animator> animator, std::string_view stateName, int layerIndex) {
    const AnimatorStateInfo state = GetPlayingAnimatorStateInfo(animator, layerIndex);
    return state.IsName(stateName) && IsRunning(state);
}

bool IsLastFrameBeforeNextLoop(const AnimatorStateInfo& stateInfo) {
    // The whole part counts finished loops. With a length of 2 and a normalizedTime of 3.99, the
    // fraction is 0.99 and 0.02 is left to play, so the answer is yes if FixedStep is at least
    // 0.02.
    const float fraction = stateInfo.normalizedTime - std::floor(stateInfo.normalizedTime);
    return stateInfo.length <= FrameTime::FixedStep + stateInfo.length * fraction;
}

bool PlayAnimation(Ref<Animator> animator, std::string_view triggerName, int layerIndex) {
    if (IsAnimationPlaying(animator, triggerName, layerIndex)) return false;
    animator->SetTrigger(triggerName);
    return true;
}

bool PlayAnimationNonInterrupting(Ref<Animator> animator, std::string_view trigger,
                                  std::string_view interruptableState, int layerIndex) {
    // During a transition currentState is still the one being left, so this can pass while another
    // state is being entered; PlayAnimation then refuses only if that is the trigger's own state.
    return animator && animator->currentState().IsName(interruptableState) &&
           PlayAnimation(animator, trigger, layerIndex);
}

void ForceState(Ref<Animator> animator, AnimatorName state, float transitionDuration, float normalizedTime,
                int layerIndex) {
    RequireLayer(layerIndex);
    if (transitionDuration > 0) {
        animator->CrossFade(state, transitionDuration);
    } else {
        animator->Play(state, normalizedTime);
    }
}

bool SetParameter(Ref<Animator> animator, std::string_view name, bool value) {
    animator->SetBool(name, value);
    return true;
}

bool SetParameter(Ref<Animator> animator, std::string_view name, int value) {
    animator->SetInteger(name, value);
    return true;
}

bool SetParameter(Ref<Animator> animator, std::string_view name, float value) {
    animator->SetFloat(name, value);
    return true;
}

// The name is taken by value because the routine lives on after the call. If the state does not
// start, the first loop goes on until the animator is destroyed.
Routine WaitForAnimationToStop(Ref<Animator> animator, std::string triggerName, int layer) {
    while (animator && !IsAnimationPlaying(animator, triggerName, layer)) co_await NextFrame();
    while (animator && IsAnimationPlaying(animator, triggerName, layer)) co_await NextFrame();
}

Routine WaitAnimationToPlayLength(Ref<Animator> animator, std::string triggerName, float length, int layer) {
    const auto isPlaying = [&] { return animator && IsAnimationPlaying(animator, triggerName, layer); };
    const auto played = [&] { return GetPlayingAnimatorStateInfo(animator, layer).normalizedTime; };
    // In a looping state at 2.3, a length of 0.5 becomes 2.5; without this, 2.3 would already be
    // past it and the wait would end at once. A state that has yet to start keeps the length as
    // given.
    if (isPlaying()) length += std::floor(played());
    while (animator && !isPlaying()) co_await NextFrame();
    while (isPlaying() && played() < length) co_await NextFrame();
}

Routine WaitForCurrentAnimationToStop(Ref<Animator> animator) {
    bool wasRunning = true;
    while (animator && wasRunning) {
        wasRunning = IsRunning(animator->currentState());
        co_await NextFrame();
    }
}

} // namespace AnimatorUtils

// Does not wait for a start: if the player is idle, this ends at once.
Routine AnimationUtils::WaitForAnimationToStop(Ref<ClipPlayer> animation) {
    while (animation && animation->isPlaying()) co_await NextFrame();
}
