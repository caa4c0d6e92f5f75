/*
 * Gives the level-flow tests a running game with its services, a way to set lives and coins, and
 * the steps from the home screen into a level. The accessors look everything up through the main
 * controller at each call, so they keep no pointers of their own but need the controller to be
 * running. EnterLevel builds on OfferLevel, and both run frames themselves.
 */
#pragma once

#include "app/MainController.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/GameplayBackground.h"
#include "gameplay/screens/LevelCompleteOverlay.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/user/IUserService.h"
#include "playtest/Sight.h"
#include "playtest/TutorialsDone.h"
#include "shell/scenes/LoadingView.h"
#include "shell/settings/AppRun.h"
#include "shell/views/ViewManager.h"

/// The road into a level and out of it, through the shipped scene and overlays, from the home screen.
class SceneFlowTest : public GameplayTest {
protected:
    IServiceLocator& locator() const { return MainController::instance()->serviceLocator(); }
    ViewManager& views() const { return *locator().GetService<ViewManager>(); }
    LocalUser& user() const { return *locator().GetService<IAccountManager>()->localUser(); }
    LevelController& levels() const { return *locator().GetService<LevelController>(); }
    const ItemDescription& lives() const {
        return *locator().GetService<IDescriptionDatabase>()->FindDescription<LifeItemDescription>();
    }
    // Reads the offline service's record rather than the LocalUser, so a change that was made in
    // memory but not written there shows up.
    int SavedLives() const {
        return LocalUserNodeExtensions::GetItemCount(
            *locator().GetService<IOfflineUserService>()->localUserNode(), lives());
    }

    /// Sets a stack in both records, around the commands.
    void GiveBoth(const ItemDescription& item, int count) {
        // The item has to be in both records already, since both lookups are used without a check.
        user().FindItem(item.Id())->stackableComponent()->SetCount(count);
        LocalUserNodeExtensions::FindItemComponent<StackableComponentNode>(
            *locator().GetService<IOfflineUserService>()->localUserNode(), item.Id())
            ->count = count;
    }
    void GiveLives(int count) { GiveBoth(lives(), count); }

    template <class T = ItemDescription>
    T& Shipped(int id) const {
        // The id must exist, as the result is dereferenced unchecked.
        return *locator().GetService<IDescriptionDatabase>()->FindDescription<T>(id);
    }

    int LoadingViewsTo(std::string_view scene) const {
        int count = 0;
        for (const Ref<View>& view : views().allViews) {
            const Ref<LoadingView> loading = view.As<LoadingView>();
            // A loading view that is closing no longer counts, so the result is the number of
            // loads to that scene still showing.
            if (loading && !loading->IsClosing() && loading->scenePath == scene) ++count;
        }
        return count;
    }

    /// As the home screen does it.
    Ref<BlockBoosterOverlay> OfferLevel() {
        const Ref<BlockBoosterOverlay> overlay = views().Show<BlockBoosterOverlay>(
            AssetReference<Template>("Prefabs/Gameplay/BlockBoosterOverlay"));
        overlay->mode = BlockBoosterOverlayMode::NewLevel;
        RunFor(0.3);
        return overlay;
    }

    /// With the tutorials counted as done, so that the board is the player's at once.
    Ref<GameScreen> EnterLevel() {
        // Entering costs one life, as a tap on play does. If the screen is not there after 600
        // frames nothing fails here, and the Ref returned is what the caller has to check.
        CompleteEveryTutorial(locator());
        OfferLevel()->OnContinueButtonPressed();
        for (int frame = 0; frame < 60 * 10 && !Sight::IsPresent("GameScreen"); ++frame) RunFrames();
        RunFor(0.5);
        return views().FindView<GameScreen>(true);
    }
};
