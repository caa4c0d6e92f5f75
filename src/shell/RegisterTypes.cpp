/*
 * Adds the shell's classes to the `TypeRegistry`, grouped by area, so that code which holds only a
 * class's name can look the class up at run time. The restoring of stored web requests shows such
 * a lookup: `Find` by name, then a check of the kind, then creation.
 */
#include "shell/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "shell/assets/BalanceVersionDescription.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/AudioSourceDescription.h"
#include "shell/delivery/AssetPackBundleConfig.h"
#include "shell/menus/FixedMenu.h"
#include "shell/menus/MenuTab.h"
#include "shell/menus/OfflineReloadMenu.h"
#include "shell/menus/UICameras.h"
#include "shell/menus/UILayer.h"
#include "shell/messages/GenericMessageView.h"
#include "shell/scenes/ChangeSceneOverlay.h"
#include "shell/scenes/LoadingView.h"
#include "shell/scenes/SceneController.h"
#include "shell/settings/AppConfigurationDescription.h"
#include "shell/settings/RandomNamesDescription.h"
#include "shell/tags/TrackedUITag.h"
#include "shell/views/AnimatorViewClosingBehaviour.h"
#include "shell/views/QuitAppView.h"
#include "shell/views/View.h"
#include "shell/widgets/CutoutMaskedImage.h"
#include "shell/widgets/FormatLabel.h"
#include "shell/widgets/ParticleSequence.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/RevealText.h"
#include "shell/widgets/StretchToFillScreen.h"
#include "shell/widgets/ToggleButton.h"
#include "shell/widgets/TutorialSpotlight.h"
#include "shell/widgets/UITagPath.h"

// The types are template arguments, so a new class needs both its header above and an entry in one
// of these calls. A class left out still compiles, and is missed only when something looks it up
// by name.
void RegisterShellTypes(TypeRegistry& types) {
    // Audio
    types.Add<AudioPlayer, AudioSourceDescription>();

    // Settings
    types.Add<RandomNamesDescription, AppConfigurationDescription>();

    // Asset updates
    types.Add<Corvantine::AssetManagement::BalanceVersionDescription,
              Corvantine::AssetDelivery::AssetPackBundleConfig>();

    // Views, scenes and menus
    types.Add<View, AnimatorViewClosingBehaviour, QuitAppView, SceneController, LoadingView,
              ChangeSceneOverlay, FixedMenu, OfflineReloadMenu, UICamera2, CanvasCameraFinder, UILayer,
              MenuTab>();
    // Widgets
    types.Add<ProgressBar, RevealText, ButtonState, ToggleButton, FormatLabel, ParticleSequence>();
    // `CurvedUITagPath`, like `ButtonState` and `UICamera2` before it, has no include under its
    // own name and comes in through another header above.
    types.Add<CutoutMaskedImage, StretchToFillScreen, TrackedUITag, UITagPath, CurvedUITagPath>();
    types.Add<TutorialSpotlight>();

    // Messages
    types.Add<GenericMessageView>();
}
