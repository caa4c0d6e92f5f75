#pragma once

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class LevelController;
class Template;

/// A view with a button that leads to the next level.
class PlayOfferingView : public View {
public:
    static void Describe(TypeBuilder<PlayOfferingView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

protected:
    PlayOfferingView() = default;

    LevelController& levelController() const { return *levelController_; }

    /// Opens the overlay before the next level or, when every level is done, the one that promises more.
    void OfferNextLevel();

private:
    AssetReference<Template> blockBoosterOverlayAssetReference_;
    AssetReference<Template> moreLevelsOverlayReference_;

    Ref<LevelController> levelController_;
};
