/*
 * Runs a graph's states on one object. `Enter` is the single way into a state, whether from
 * enabling, `CrossFade` or a transition. `Advance` first looks for a transition, then moves on
 * both the fade and the playing clip. Parameter values and playbacks are kept by the graph's own
 * indices, which is why the graph must stay the same once used.
 */
#include "host/animation/clips/Animator.h"

#include "host/animation/clips/ClipPlayback.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<ClipDriver>()
        .Field("graph", &Animator::graph)
        .Operation("SetTrigger", &Animator::SetTriggerNamed);
}

// Defined here because the header only declares `ClipPlayback`, and destroying the playbacks needs
// the whole type.
Animator::Animator() = default;
Animator::~Animator() = default;

const AnimatorGraph::Parameter* Animator::FindParameter(AnimatorName name) const {
    if (!graph) return nullptr;
    const auto found = std::ranges::find(graph->parameters, name.hash, &AnimatorGraph::Parameter::nameHash);
    return found == graph->parameters.end() ? nullptr : &*found;
}

void Animator::CrossFade(AnimatorName state, float seconds, float normalizedTime) {
    if (!graph || !isActiveAndEnabled()) return;
    const auto found = std::ranges::find(graph->states, state.hash, &AnimatorGraph::State::nameHash);
    if (found == graph->states.end()) return WarnOfMissing("state", state);
    Enter(found - graph->states.begin(), seconds, normalizedTime);
}

void Animator::Check() const {
    if (!graph) throw ContentException("an Animator needs a graph");
    // Binds each clip once and throws the result away, so that a clip that does not fit the object
    // shows up now and not when its state is first entered.
    for (const AnimatorGraph::State& state : graph->states) const ClipPlayback trial(state.clip, object());
}

void Animator::OnEnable() {
    ClipDriver::OnEnable();
    if (graph) Enter(0, 0, 0);
}

void Animator::OnDisable() {
    state_.reset();
    leaving_.reset();
    for (std::size_t i = 0; graph && i < values_.size(); ++i) {
        if (IsTrigger(i)) values_[i] = 0;
    }
}

void Animator::Advance(float seconds) {
    if (state_ && graph) TakeTransition();
    if (!state_) return;
    if (leaving_) {
        AnimatorStateInfo& left = leaving_->state;
        // Only the number moves on: the clip being left was interrupted in `Enter` and is no
        // longer played.
        if (left.length > 0) left.normalizedTime += seconds / left.length;
        // The step that took the transition counts too: with steps of 0.1, a fade of 0.25 ends on
        // the third.
        leaving_->secondsLeft -= seconds;
        if (leaving_->secondsLeft <= 0) leaving_.reset();
    }
    playbacks_[*state_]->Advance(seconds);
}

void Animator::Set(AnimatorName name, ParameterType type, double value) {
    const AnimatorGraph::Parameter* const parameter = FindParameter(name);
    // The type must match exactly: `SetFloat` on an `Int` parameter warns and changes nothing.
    if (!parameter || parameter->type != type) return WarnOfMissing(EnumName(type) + " parameter", name);
    // Values may be set before the animator is first enabled. Growing the list adds zeros and
    // keeps what is there.
    values_.resize(graph->parameters.size());
    values_[parameter - graph->parameters.data()] = value;
}

void Animator::WarnOfMissing(std::string_view kind, AnimatorName name) const {
    Log::Warning("[Animator] {} has no {} {}", DescribeForLog(), kind,
                 name.text.empty() ? "with that hash" : name.text);
}

AnimatorStateInfo Animator::playingState() const {
    if (!state_ || !graph) return {};
    const ClipPlayback& playback = *playbacks_[*state_];
    return {graph->states[*state_].nameHash, playback.loop(), playback.length(), playback.normalizedTime()};
}

bool Animator::IsTrigger(std::size_t parameter) const {
    return graph->parameters[parameter].type == ParameterType::Trigger;
}

bool Animator::Applies(const AnimatorGraph::Transition& transition) const {
    if (transition.from && transition.from != state_) return false;
    // Whole loops count, so an exit time of 0.75 still holds at 1.2.
    if (playbacks_[*state_]->normalizedTime() < transition.exitTime) return false;
    bool isTriggered = false;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (!condition.HoldsFor(values_[condition.parameter])) return false;
        isTriggered |= IsTrigger(condition.parameter);
    }
    // Without a trigger to use up, a way from any state would restart its own state in every frame.
    return transition.from || transition.to != state_ || isTriggered;
}

void Animator::TakeTransition() {
    // The first that applies wins, so the order in the content is the priority. Only the triggers
    // it uses are cleared; others stay set for later.
    for (const AnimatorGraph::Transition& transition : graph->transitions) {
        if (!Applies(transition)) continue;
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            if (IsTrigger(condition.parameter)) values_[condition.parameter] = 0;
        }
        return Enter(transition.to, transition.fadeSeconds, 0);
    }
}

void Animator::Enter(std::size_t state, float fadeSeconds, float normalizedTime) {
    values_.resize(graph->parameters.size());
    playbacks_.resize(graph->states.size());
    if (!playbacks_[state])
        playbacks_[state] = std::make_unique<ClipPlayback>(graph->states[state].clip, object());

    leaving_.reset();
    if (state_) {
        playbacks_[*state_]->Interrupt();
        // Has to come before `state_` changes, as `playingState` reads the state being left. If a
        // fade from A to B is cut short by C, B becomes the one being left and A is dropped.
        if (fadeSeconds > 0) leaving_ = {playingState(), fadeSeconds};
    }
    state_ = state;
    playbacks_[state]->Seek(normalizedTime, fadeSeconds);
}
