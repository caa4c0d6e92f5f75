#pragma once

#include "foundation/descriptions/CheckedName.h"
#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class ContinueDescription;
class Label;
class Template;

/// Offers a continue for a lost level. Giving up leads to another try.
class LevelFailedOverlay final : public View {
public:
    static void Describe(TypeBuilder<LevelFailedOverlay>& type);

    /// The override, or else the template's own.
    Ref<ContinueDescription> continueDescription() const;

    const Ref<ContinueDescription>& overrideContinueDescription() const {
        return overrideContinueDescription_;
    }
    void SetOverrideContinueDescription(Ref<ContinueDescription> description);

    /// Shows the price.
    void Refresh();

    void OnContinueButtonPressed();
    void OnGiveUpButtonPressed();

private:
    void OnEnable() override;

    void OnContinuePaid();

    AssetReference<Template> blockBoosterOverlayAssetReference_;
    TextKey cannotAffordContinueTextId_;
    Ref<SceneObject> costsIcon_;
    Ref<Label> costsLabel_;
    Ref<ContinueDescription> defaultContinueDescription_;
    Ref<ContinueDescription> overrideContinueDescription_;
};
