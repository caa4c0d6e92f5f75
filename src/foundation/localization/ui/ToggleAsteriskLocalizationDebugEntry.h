#pragma once

#include "foundation/localization/ILocalization.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

/// Switches the masking of localised texts on and off. Bind a button to `OnTap`.
class ToggleAsteriskLocalizationDebugEntry final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ToggleAsteriskLocalizationDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void OnTap() { localization_->SetDebug(!localization_->debug()); }

private:
    Ref<ILocalization> localization_;
};
