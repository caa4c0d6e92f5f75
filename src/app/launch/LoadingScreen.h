#pragma once

#include "host/scene/Component.h"

class ProgressBar;

/// Shows how far the launcher has got, or why it has stopped. The messages are objects of the scene, since
/// the language tables are in the very bundles that failed.
class LoadingScreen final : public Component {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

private:
    void OnUpdate() override;

    Ref<ProgressBar> progressBar_;
    Ref<SceneObject> diskFailureMessage_;
    Ref<SceneObject> otherFailureMessage_;
};
