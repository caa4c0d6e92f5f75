#pragma once

#include "gameplay/effects/IHomeScreen.h"
#include "home/decoration/areas/AreaSlot.h"
#include "home/screen/PlayOfferingView.h"
#include "player/rewards/Reward.h"
#include "player/views/DecorationAreaView.h"

class DecorationAreaController;
class DecorationAreaGroupItem;
class DecorationAreaItem;
class DecorationAreaTask;
class DecorationMapView;
class DecorationTasksView;
class IAccountManager;
class LocalizeTextBase;
class ShowRewardsView;
class Toggle;
class TutorialManager;

/// The hub between levels. It shows the active area or the map, and leads the player round the loop: buy a
/// task, watch it change, see it ticked off; after the last one, open the chest and unlock the next area.
class HomeScreen final : public PlayOfferingView, public IHomeScreen {
public:
    static void Describe(TypeBuilder<HomeScreen>& type);

    /// Empty while the area is loading.
    const Ref<DecorationAreaView>& areaView() const { return area_.areaView(); }
    bool isAreaReady() const override { return areaView() && areaView()->isReady(); }

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnStartButtonPressed() { OfferNextLevel(); }
    void OnTaskButtonPressed();
    void OnHomeTabPressed(bool isOn);
    void OnMapTabPressed(bool isOn);

private:
    void OnStart() override;
    void OnDestroy() override;

    void ShowLevelName();
    void LoadActiveArea();
    void OnAreaLoaded();
    void TryStartUnlockFlow();

    void OnTaskCompleted(DecorationAreaTask& task);
    void OnTaskFailed();
    void OnTasksViewDestroyed();
    void OnAreaComplete(DecorationAreaItem& area, const Rewards& rewards);
    void OnRewardsViewDestroyed();
    void OnAreaUnlocked(const std::shared_ptr<DecorationAreaItem>& area);

    AssetReference<Template> areaLoadingViewAssetReference_;
    AssetReference<Template> tasksViewAssetReference_;
    AssetReference<Template> mapsViewAssetReference_;
    AssetReference<Template> unlockAreaViewAssetReference_;
    AssetReference<Template> showRewardsViewAssetReference_;
    AssetReference<Template> notEnoughStarsOverlayAssetReference_;
    Ref<LocalizeTextBase> playButtonText_;
    Ref<Toggle> defaultToggle_;

    Ref<DecorationAreaController> controller_;
    Ref<IAccountManager> accountManager_;
    Ref<TutorialManager> tutorialManager_;
    std::shared_ptr<DecorationAreaGroupItem> areaGroup_;

    AreaSlot area_;
    bool isOnMapTab_ = false;
    Ref<DecorationTasksView> tasksView_;
    Ref<DecorationMapView> mapView_;
    Ref<ShowRewardsView> rewardsView_;
};
