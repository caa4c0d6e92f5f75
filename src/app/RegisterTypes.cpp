/*
 * Hands the registry the types of every layer above the host: each lower layer through its own
 * function, then the app's components directly.
 */
#include "app/RegisterTypes.h"

#include "app/MainController.h"
#include "app/analytics/ApplicationData.h"
#include "app/analytics/AreaData.h"
#include "app/analytics/GameplayData.h"
#include "app/analytics/PurchasesData.h"
#include "app/attribution/AdjustBehaviour.h"
#include "app/launch/AppLauncher.h"
#include "app/launch/LoadingScreen.h"
#include "app/menus/SaveDataCorruptionMenu.h"
#include "foundation/RegisterTypes.h"
#include "gameplay/RegisterTypes.h"
#include "home/RegisterTypes.h"
#include "host/core/TypeBuilder.h"
#include "player/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "shell/RegisterTypes.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterShellTypes(types);
    RegisterPlayerTypes(types);
    RegisterServicesTypes(types);
    RegisterGameplayTypes(types);
    RegisterHomeTypes(types);
    // None of the functions called above is declared in the app layer, so its own types are listed
    // by hand here; a new one belongs in these lists.
    types.Add<AppLauncher, MainController, LoadingScreen, SaveDataCorruptionMenu>();
    types.Add<ApplicationData, AreaData, GameplayData, PurchasesData>();
    types.Add<AdjustBehaviour>();
}
