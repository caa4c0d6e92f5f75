#pragma once

#include <optional>
#include <vector>

#include "home/tutorials/steps/ScriptStep.h"

/// Runs the steps on its direct children one after another, and finishes after the last. A skip (a child that
/// was interrupted) makes the rest of the group run only the children marked `executeInSkip`.
///
/// A repeatable group starts over from its first child instead of finishing; a skip still takes it to the end
/// of its pass, where it finishes. One that has no child left to start logs an error and finishes, rather
/// than turn for ever.
class GroupScriptStep : public ScriptStep {
public:
    static void Describe(TypeBuilder<GroupScriptStep>& type);

    bool repeatable = false;

    void StartScriptStep() override;

    /// Interrupts the current child: the skip comes back up through its finish.
    void Interrupt() override;

    /// Cuts the current child short and begins again from the first one.
    void Restart();

    /// The child that runs now, if any.
    Ref<ScriptStep> currentStep() const;

    /// Those that were enabled when the group was made, in child order. A pass also skips those that have
    /// been disabled since.
    const std::vector<Ref<ScriptStep>>& steps() const;

protected:
    void OnCreate() override;
    void CleanUp() override;

private:
    void SelectSteps();
    void Next(bool skipped);
    void Cancel();
    void Unhook();

    bool IsStartable(std::size_t index) const;

    std::vector<Ref<ScriptStep>> steps_;
    bool hasSelected_ = false;

    /// Where the pass stands: the current child's index, or none before the first.
    std::optional<std::size_t> position_;
    Ref<ScriptStep> current_;
    Subscription currentFinished_ = Subscription::None;
};
