/*
 * Holds one active view and reuses it for the next message while it is open; once it is gone or
 * closing, a new one is shown from the prefab.
 */
#include "shell/messages/GenericMessageManager.h"

#include "shell/messages/GenericMessageView.h"
#include "shell/views/ViewManager.h"

void GenericMessageManager::ShowMessage(const std::string& messageId,
                                        std::function<void()> completedCallback) {
    if (!activeView_ || activeView_->IsClosing())
        activeView_ = viewManager_->Show<GenericMessageView>(prefab_);
    activeView_->ShowMessage(messageId, std::move(completedCallback));
}

void GenericMessageManager::RemoveActiveMessage() {
    // The field is emptied before Close, so a message shown during the close gets a new view.
    if (const Ref<GenericMessageView> view = std::exchange(activeView_, nullptr)) view->Close();
}
