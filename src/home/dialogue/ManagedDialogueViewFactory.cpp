/*
 * Shows the referenced template through the view manager and returns the view that results.
 */
#include "home/dialogue/ManagedDialogueViewFactory.h"

#include "home/dialogue/DialogueView.h"
#include "shell/views/ViewManager.h"

Ref<IDialogueView> ManagedDialogueViewFactory::Create() {
    return viewManager_->Show<DialogueView>(dialogueViewPrefab_);
}
