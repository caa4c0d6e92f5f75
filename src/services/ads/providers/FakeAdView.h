#pragma once

#include "host/scene/Component.h"
#include "services/ads/providers/IAdProvider.h"

/// What the placeholder provider shows where an ad would be.
class FakeAdView final : public Component {
public:
    static void Describe(TypeBuilder<FakeAdView>& type);

    Ref<SceneObject> skipButton;

    Event<bool, const ImpressionDataPtr&> FinishedEvent;

    void Initialize(bool isSkippable);
    void Finish(bool completed);
};
