/*
 * Registers itself with the UITagManager when services arrive and takes itself out when destroyed,
 * unless it never got them.
 */
#include "shell/tags/TrackedUITag.h"

#include "shell/tags/UITagManager.h"

void TrackedUITag::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
    tagManager_->Add(this);
}

void TrackedUITag::OnDestroy() {
    if (tagManager_) tagManager_->Remove(this);
}
