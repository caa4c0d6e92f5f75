#pragma once

#include "home/dialogue/IDialogueView.h"
#include "host/core/AssetReference.h"

class Template;
class ViewManager;

/// Shows a new dialogue view from its template each time one is asked for.
class ManagedDialogueViewFactory final : public IDialogueViewFactory {
public:
    ManagedDialogueViewFactory(AssetReference<Template> dialogueViewPrefab, Ref<ViewManager> viewManager)
        : dialogueViewPrefab_(std::move(dialogueViewPrefab)), viewManager_(viewManager) {}

    Ref<IDialogueView> Create() override;

private:
    AssetReference<Template> dialogueViewPrefab_;
    Ref<ViewManager> viewManager_;
};
