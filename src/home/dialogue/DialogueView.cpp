/*
 * Base for views that show a step: it makes the view visible, then leaves the text to the
 * subclass's `SetText`.
 */
#include "home/dialogue/DialogueView.h"

#include "home/dialogue/DialogueSequence.h"
#include "host/core/TypeBuilder.h"

void DialogueView::Describe(TypeBuilder<DialogueView>& type) {
    type.Base<View>().Operation("Next", &DialogueView::Next).Operation("ForceNext", &DialogueView::ForceNext);
}

void DialogueView::SetDialogueStep(const DialogueStep& step) {
    Show();
    SetText(step.text);
}
