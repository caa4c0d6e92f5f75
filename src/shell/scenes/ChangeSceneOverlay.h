#pragma once

#include <string>

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class Template;

/// Asks before leaving for another scene.
class ChangeSceneOverlay : public View {
public:
    static void Describe(TypeBuilder<ChangeSceneOverlay>& type);

    AssetReference<Template> loadingViewAssetReference;
    std::string scenePath;

    Event<> ContinueButtonPressedEvent;

    /// Only the first press leads on.
    void OnContinueButtonPressed();

private:
    bool isLeaving_ = false;
};
