#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class DecorationAreaController;
class Label;
class ProgressBar;

/// The bar that leads to the active area's chest. It starts from what the player has seen done.
class RewardBoxWidget final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<RewardBoxWidget>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Lets the bar catch up with what really is done.
    void UpdateProgressBar();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPercentage(float progress);

    Ref<ProgressBar> progressBar_;
    Ref<Label> areaProgressText_;

    /// In seconds.
    float progressBarUpdateDuration_ = 1;

    Ref<DecorationAreaController> controller_;
};
