#pragma once

#include <memory>

#include "foundation/Names.h"
#include "home/dialogue/IDialogueView.h"
#include "host/core/Event.h"

class DialogueSequence;
struct DialogueStep;

/// Plays one dialogue at a time, each in a view of its own that closes when it ends.
class DialogueService final : public Tracked {
public:
    explicit DialogueService(std::shared_ptr<IDialogueViewFactory> dialogueViewFactory);

    Event<const DialogueStep&> StepStarted;
    Event<> SequenceFinished;

    IDialogueViewFactory& dialogueViewFactory() const { return *dialogueViewFactory_; }

    /// Empty while no dialogue is displayed.
    const Ref<IDialogueView>& dialogueView() const { return dialogueView_; }
    const Ref<const DialogueSequence>& sequence() const { return sequence_; }
    int currentStepIndex() const { return currentStepIndex_; }
    bool isDisplayingDialogue() const { return static_cast<bool>(sequence_); }

    /// One that is displayed is stopped first, without `SequenceFinished`. A sequence without lines is a
    /// mistake, logged, that ends at once with `SequenceFinished`, so that nobody waits for it.
    void StartSequence(Ref<const DialogueSequence> sequence);

    /// Does nothing while no dialogue is displayed. Raises no `SequenceFinished`.
    void StopSequence();

private:
    void StartDialogue();
    void EndDialogue();
    void OnNext();
    void CleanUpSequence();

    std::shared_ptr<IDialogueViewFactory> dialogueViewFactory_;
    Ref<IDialogueView> dialogueView_;
    Ref<const DialogueSequence> sequence_;
    int currentStepIndex_ = 0;
    Subscription nextSubscription_;
};
