/*
 * Runs the child steps in sequence, with Next as both the starter and the handler of a child's
 * Finished event. StartScriptStep clears the position and calls Next; a finishing child brings
 * control back there, and Next starts the following one or finishes the group. The event's flag
 * says whether the child was skipped, and Next hands it to the child it starts, so a skip carries
 * through the rest of the pass.
 */
#include "home/tutorials/steps/GroupScriptStep.h"

#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void GroupScriptStep::Describe(TypeBuilder<GroupScriptStep>& type) {
    type.Base<ScriptStep>()
        .Field("repeatable", &GroupScriptStep::repeatable)
        .Operation("Restart", &GroupScriptStep::Restart);
}

void GroupScriptStep::OnCreate() {
    SelectSteps();
}

void GroupScriptStep::SelectSteps() {
    // Both OnCreate and a start call this; the flag keeps a second call from listing the children
    // twice.
    if (hasSelected_) return;
    hasSelected_ = true;

    // Copied first: deactivating a child changes the list.
    const std::vector<SceneObject*> children(object().children().begin(), object().children().end());
    for (SceneObject* const child : children) {
        const Ref<ScriptStep> step = child->GetComponent<ScriptStep>();
        // A disabled step is kept: it is passed over only while it stays disabled.
        if (!step) continue;
        step->parent = Ref<GroupScriptStep>(this, lifetime());
        steps_.push_back(step);
        child->SetActive(false);
    }
}

const std::vector<Ref<ScriptStep>>& GroupScriptStep::steps() const {
    return steps_;
}

Ref<ScriptStep> GroupScriptStep::currentStep() const {
    return current_;
}

void GroupScriptStep::StartScriptStep() {
    SelectSteps();
    position_.reset();
    ScriptStep::StartScriptStep();
    Next(false);
}

bool GroupScriptStep::IsStartable(std::size_t index) const {
    const Ref<ScriptStep>& step = steps_[index];
    return step && step->enabled();
}

void GroupScriptStep::Next(bool skipped) {
    if (!isRunning()) return;
    const Ref<ScriptStep> previous = current_;

    // A pass that comes round to its start again without finding a step has none to give.
    bool hasWrapped = false;
    std::size_t index = position_ ? *position_ + 1 : 0;
    while (true) {
        // With three steps and position 2 the index is 3, past the end: a plain group finishes,
        // while a repeatable one that is not skipping goes round to 0.
        if (index >= steps_.size()) {
            if (!repeatable || skipped) {
                Unhook();
                Finish();
                return;
            }
            if (hasWrapped) {
                Log::Error(
                    "[GroupScriptStep.Next] {}: the repeatable group has no step to start; it finishes",
                    object().path());
                Unhook();
                Finish();
                return;
            }
            hasWrapped = true;
            index = 0;
            continue;
        }
        if (IsStartable(index) && (!skipped || steps_[index]->executeInSkip)) break;
        ++index;
    }

    // Must come before current_ changes, since Unhook drops the subscription on the step that
    // current_ names.
    Unhook();
    if (previous) previous->object().SetActive(false);

    position_ = index;
    current_ = steps_[index];
    current_->skipUsed = skipped;
    // Hooked before the start, with position_ and current_ already set: a step may finish inside
    // its own StartScriptStep, and Next then runs again within this call.
    currentFinished_ = current_->Finished.Subscribe(this, &GroupScriptStep::Next);
    current_->object().SetActive(true);
    current_->StartScriptStep();
}

void GroupScriptStep::Interrupt() {
    if (!isRunning()) return;
    if (current_ && current_->isRunning()) {
        current_->Interrupt();
    } else {
        ScriptStep::Interrupt();
    }
}

void GroupScriptStep::Restart() {
    if (!isRunning()) return;
    Cancel();
    Next(false);
}

void GroupScriptStep::Cancel() {
    if (const Ref<ScriptStep> step = current_) {
        // Unhooked first, or the interrupted child's Finished event would reach Next and move the
        // group on.
        Unhook();
        step->Interrupt();
        step->object().SetActive(false);
    }
    current_ = {};
    position_.reset();
}

void GroupScriptStep::Unhook() {
    if (current_) current_->Finished.Unsubscribe(currentFinished_);
    currentFinished_ = Subscription::None;
}

void GroupScriptStep::CleanUp() {
    // A group finished from outside leaves no child of its own running, or hooked to what it waits for.
    if (const Ref<ScriptStep> step = current_; step && step->isRunning()) {
        Unhook();
        step->Interrupt();
    }
    Unhook();
}
