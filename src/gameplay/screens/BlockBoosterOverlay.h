#pragma once

#include <vector>

#include "host/core/AssetReference.h"
#include "host/core/BoundEvent.h"
#include "shell/views/View.h"

class BlockBoosterButton;
class BlockBoosterItemDescription;
class DeductRechargeableItemValidationCommand;
class IAccountManager;
class LevelController;
class LevelTargetDisplayPreview;
class LifeItemDescription;
class LocalizeTextBase;
class RefillRechargeableItemValidationCommand;
class RefillResourceItemValidationCommand;
class ResourceToggleButton;
class Template;
class TutorialManager;

enum class BlockBoosterOverlayMode { None = 0, NewLevel = 1, TryAgain = 2 };

/// The gate to a level: it shows the targets, lets the player pick block boosters, and takes a life.
class BlockBoosterOverlay final : public View {
public:
    static void Describe(TypeBuilder<BlockBoosterOverlay>& type);

    /// Cancelling a `NewLevel` closes the overlay; in any other mode it leaves for the home scene.
    BlockBoosterOverlayMode mode = BlockBoosterOverlayMode::None;

    /// A life has been taken.
    BoundEvent<> onEnterMatch;

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnContinueButtonPressed();
    void OnCancelButtonPressed();

private:
    void OnCreate() override;
    void OnStart() override;

    void EnterLevel();
    void OfferLives();
    void OnBoosterResourceEmpty(ResourceToggleButton& button);
    void ChangeScene(std::string_view scenePath);

    std::vector<Ref<BlockBoosterButton>> boosterButtons_;
    AssetReference<Template> loadingViewAssetReference_;
    AssetReference<Template> purchaseLivesOverlayAssetReference_;
    AssetReference<Template> purchaseOverlayAssetReference_;
    Ref<BlockBoosterItemDescription> nullBlockBoosterItemDescription_;
    Ref<LifeItemDescription> lifeItemDescription_;
    Ref<LevelTargetDisplayPreview> targetDisplayTemplate_;
    Ref<LocalizeTextBase> levelTitle_;

    Ref<LevelController> levelController_;
    Ref<IAccountManager> accountManager_;
    Ref<TutorialManager> tutorialManager_;
    Ref<DeductRechargeableItemValidationCommand> deductLifeCommand_;
    Ref<RefillRechargeableItemValidationCommand> refillLivesCommand_;
    Ref<RefillResourceItemValidationCommand> refillResourceCommand_;

    /// A scene load is on its way, so the buttons have had their say.
    bool isLeaving_ = false;
};
