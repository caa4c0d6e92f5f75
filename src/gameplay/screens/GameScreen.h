#pragma once

#include <vector>

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class BoosterButton;
class BoosterInstructionOverlay;
class BoosterItemDescription;
class GameCamera;
class GameManager;
class LevelTargetDisplay;
class LocalizeTextBase;
class RectTransform;
class RefillResourceItemValidationCommand;
class ResourceToggleButton;
class Template;
class TutorialManager;

/// The level's own screen: its title and targets, the palette's places under the board, the board boosters
/// and the way out.
class GameScreen final : public View {
public:
    static void Describe(TypeBuilder<GameScreen>& type);

    const std::vector<Ref<LevelTargetDisplay>>& targets() const { return targets_; }
    const std::vector<Ref<BoosterButton>>& boosterButtons() const { return boosterButtons_; }
    const Ref<BoosterInstructionOverlay>& boosterOverlay() const { return boosterOverlay_; }

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// By the scene controller, before the screen shows.
    void SetUp(Ref<GameManager> gameManager, Ref<GameCamera> gameCamera);

    /// Asks first, and leaves the level only when the player confirms.
    void OnQuitButtonPressed();
    void OnBoosterButtonPressed(BoosterButton& button);

    /// Every button but `excluded` is selected, or else made active again with an empty one left empty.
    void RefreshBoosterButtons(bool isSelected, const BoosterButton* excluded);

    void ShowBoosterOverlay(const BoosterItemDescription& booster);
    void HideBoosterOverlay();

private:
    void OnStart() override;
    void OnShow() override;

    void CreateTargetDisplays();
    void RefreshSpawnPointPositions();
    void CreateBoosterOverlay(const BoosterItemDescription& booster);

    void OnBoosterUsedOrCancelled();
    void OnContinueStart();
    void OnContinueComplete();
    void OnBoosterResourceEmpty(ResourceToggleButton& button);
    void OnBoosterOverlayGone(Corvantine::UI::MenuBase& overlay);

    Ref<LocalizeTextBase> levelTitle_;
    Ref<LevelTargetDisplay> targetDisplayTemplate_;
    AssetReference<Template> changeSceneOverlayAssetReference_;
    AssetReference<Template> purchaseOverlayAssetReference_;
    AssetReference<Template> boosterInstructionOverlayAssetReference_;
    Ref<RectTransform> spawnPointsContainer_;
    std::vector<Ref<RectTransform>> spawnPointGuides_;
    std::vector<Ref<BoosterButton>> boosterButtons_;

    std::vector<Ref<LevelTargetDisplay>> targets_;
    Ref<BoosterInstructionOverlay> boosterOverlay_;

    /// Armed while the overlay was easing out, to be shown again once it has gone.
    Ref<const BoosterItemDescription> reopenBooster_;
    Ref<RefillResourceItemValidationCommand> refillResourceCommand_;
    Ref<TutorialManager> tutorialManager_;
    Ref<GameCamera> gameCamera_;
    Ref<GameManager> gameManager_;
};
