#include "shell/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "shell/menus/FixedMenu.h"
#include "shell/menus/MenuTab.h"
#include "shell/menus/UICameras.h"
#include "shell/menus/UILayer.h"
#include "shell/scenes/ChangeSceneOverlay.h"
#include "shell/scenes/LoadingView.h"
#include "shell/scenes/SceneController.h"
#include "shell/settings/RandomNamesDescription.h"
#include "shell/views/AnimatorViewClosingBehaviour.h"
#include "shell/views/QuitAppView.h"
#include "shell/views/View.h"

void RegisterShellTypes(TypeRegistry& types) {
    // Settings
    types.Add<RandomNamesDescription>();

    // Views, scenes and menus
    types.Add<View, AnimatorViewClosingBehaviour, QuitAppView, SceneController, LoadingView,
              ChangeSceneOverlay, FixedMenu, UICamera2, CanvasCameraFinder, UILayer, MenuTab>();
}
