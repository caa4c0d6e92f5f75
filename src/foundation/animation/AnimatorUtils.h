#pragma once

#include <string>

#include "host/animation/clips/Animator.h"
#include "host/core/Routine.h"

class ClipPlayer;

/// Questions and commands for an animator whose triggers are named after the states that they lead to. An
/// animator has one layer, so any `layerIndex` but 0 is an `ArgumentOutOfRangeException`.
namespace AnimatorUtils {

inline constexpr std::string_view INVALID_ENUM_STRING = "Invalid";

/// During a transition, the state that is being entered.
AnimatorStateInfo GetPlayingAnimatorStateInfo(Ref<Animator> animator, int layerIndex = 0);

bool IsAnimationLooping(Ref<Animator> animator, int layerIndex = 0);

/// A state that does not loop is no longer playing once it has reached its end.
bool IsAnimationPlaying(Ref<Animator> animator, std::string_view stateName, int layerIndex = 0);

bool IsLastFrameBeforeNextLoop(const AnimatorStateInfo& stateInfo);

/// Sets the trigger, unless the state of that name is playing already.
bool PlayAnimation(Ref<Animator> animator, std::string_view triggerName, int layerIndex = 0);

/// The same, but only out of `interruptableState`. False for a missing animator.
bool PlayAnimationNonInterrupting(Ref<Animator> animator, std::string_view trigger,
                                  std::string_view interruptableState, int layerIndex = 0);

bool PlayAnimationNonInterrupting(Ref<Animator> animator, NamedEnum auto trigger,
                                  NamedEnum auto interruptableState, int layerIndex = 0) {
    return PlayAnimationNonInterrupting(animator, EnumName(trigger), EnumName(interruptableState),
                                        layerIndex);
}

/// Fades to the beginning of the state, or without a duration plays it at once from `normalizedTime`.
void ForceState(Ref<Animator> animator, AnimatorName state, float transitionDuration = 0,
                float normalizedTime = 0, int layerIndex = 0);

void ForceState(Ref<Animator> animator, NamedEnum auto state, float transitionDuration = 0,
                float normalizedTime = 0, int layerIndex = 0) {
    ForceState(animator, EnumName(state), transitionDuration, normalizedTime, layerIndex);
}

// Each gives true.
bool SetParameter(Ref<Animator> animator, std::string_view name, bool value);
bool SetParameter(Ref<Animator> animator, std::string_view name, int value);
bool SetParameter(Ref<Animator> animator, std::string_view name, float value);

// These waits also end when the animator is destroyed.

/// Waits for the state to start, and then to stop.
Routine WaitForAnimationToStop(Ref<Animator> animator, std::string triggerName, int layer = 0);

/// Waits until the state has stopped or reached the normalized time `length`, counted from the start of the
/// loop that it is in now.
Routine WaitAnimationToPlayLength(Ref<Animator> animator, std::string triggerName, float length,
                                  int layer = 0);

/// Ends one frame after it has seen the current state at its end.
Routine WaitForCurrentAnimationToStop(Ref<Animator> animator);

} // namespace AnimatorUtils

namespace AnimationUtils {

/// Also ends when the player is destroyed.
Routine WaitForAnimationToStop(Ref<ClipPlayer> animation);

} // namespace AnimationUtils
