#include "home/RegisterTypes.h"

#include "home/decoration/areas/AreaLoadingView.h"
#include "home/decoration/areas/ShowRewardsView.h"
#include "home/decoration/areas/UnlockAreaView.h"
#include "home/decoration/map/DecorationMapEntry.h"
#include "home/decoration/map/DecorationMapView.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "home/decoration/tasks/DecorationTaskEntry.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/decoration/tasks/RewardBoxWidget.h"
#include "home/decoration/tasks/TaskUIAnalyticsEventTrigger.h"
#include "home/decoration/tasks/TasksButton.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/MainMenuSceneController.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "host/core/TypeBuilder.h"

void RegisterHomeTypes(TypeRegistry& types) {
    // The home screen and the overlays that lead from it to a level
    types.Add<MainMenuSceneController, PlayOfferingView, HomeScreen, NotEnoughStarsOverlay>();

    // The harbour's areas: loading one, finishing it and unlocking the next
    types.Add<AreaLoadingView, ShowRewardsView, UnlockAreaView>();

    // The task list and what counts towards it
    types.Add<DecorationTasksView, DecorationTaskEntry, TasksButton, RewardBoxWidget,
              TaskUIAnalyticsEventTrigger>();

    // The map
    types.Add<DecorationMapView, DecorationMapEntry, FakeMapEntry, PreviewDecorationAreaView>();
}
