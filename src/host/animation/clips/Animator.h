#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/animation/clips/AnimatorGraph.h"
#include "host/animation/clips/ClipDriver.h"

class ClipPlayback;

/// An argument that picks a state or a parameter, by its name or by the hash of that.
struct AnimatorName {
    AnimatorName(NameHash hash) : hash(hash) {}

    template <std::convertible_to<std::string_view> Text>
    AnimatorName(const Text& name) : hash(HashName(name)), text(name) {}

    NameHash hash;

    /// For messages; empty when only the hash was given.
    std::string_view text;
};

struct AnimatorStateInfo {
    NameHash nameHash = NameHash::None;
    bool loop = false;

    /// In seconds.
    float length = 0;

    /// Whole loops plus the fraction of the current one. It goes on past 1 after a clip has ended.
    float normalizedTime = 0;

    bool IsName(AnimatorName name) const { return nameHash == name.hash; }
};

/// Plays the clip of one state of a graph at a time, and follows the graph's transitions.
///
/// It starts in the first state each time it is enabled. Parameters may be set at any time and keep their
/// values, but disabling drops the triggers. A name that the graph lacks is a logged warning.
class Animator final : public ClipDriver {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    /// Not to be changed once the animator has been used.
    Ref<AnimatorGraph> graph;

    /// Null when there is none.
    const AnimatorGraph::Parameter* FindParameter(AnimatorName name) const;

    void SetBool(AnimatorName name, bool value) { Set(name, ParameterType::Bool, value); }
    void SetInteger(AnimatorName name, int value) { Set(name, ParameterType::Int, value); }
    void SetFloat(AnimatorName name, float value) { Set(name, ParameterType::Float, value); }

    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorName name) { Set(name, ParameterType::Trigger, 1); }

    // These two enter a state now, and do nothing unless the animator is active and enabled.
    void Play(AnimatorName state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }

    /// The state's clip takes over from the present pose, so cutting one fade short with another never jumps.
    void CrossFade(AnimatorName state, float seconds, float normalizedTime = 0);

    /// During a fade the current state is the one being left, and the next the one being entered. Where there
    /// is no such state, the information has no name.
    bool isInTransition() const { return leaving_.has_value(); }
    AnimatorStateInfo currentState() const { return leaving_ ? leaving_->state : playingState(); }
    AnimatorStateInfo nextState() const { return leaving_ ? playingState() : AnimatorStateInfo(); }

    void Check() const override;

private:
    struct Leaving {
        AnimatorStateInfo state;
        float secondsLeft;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    void Set(AnimatorName name, ParameterType type, double value);
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void WarnOfMissing(std::string_view kind, AnimatorName name) const;

    AnimatorStateInfo playingState() const;
    bool IsTrigger(std::size_t parameter) const;
    bool Applies(const AnimatorGraph::Transition& transition) const;
    void TakeTransition();
    void Enter(std::size_t state, float fadeSeconds, float normalizedTime);

    // By the graph's indices. A clip is bound when its state is first entered.
    std::vector<double> values_;
    std::vector<std::unique_ptr<ClipPlayback>> playbacks_;

    /// Empty while disabled.
    std::optional<std::size_t> state_;
    std::optional<Leaving> leaving_;
};
