/*
 * Hands the foundation's types to the registry that the caller passes, in one call and grouped by
 * area. It keeps no state, so what this call registers depends on the lists below alone.
 */
#include "foundation/RegisterTypes.h"

#include "foundation/animation/AnimationEventReceiver.h"
#include "foundation/animation/AnimatorParameter.h"
#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "foundation/descriptions/Description.h"
#include "foundation/descriptions/ScriptableDescriptionLinker.h"
#include "foundation/localization/LanguageDescription.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/localization/ui/ToggleAsteriskLocalizationDebugEntry.h"
#include "foundation/menus/MenuBase.h"
#include "foundation/menus/MenuCanvasSyncer.h"
#include "foundation/menus/UITag.h"
#include "foundation/objects/AutoDestroy.h"
#include "foundation/objects/MonoTouchButton.h"
#include "foundation/objects/NonDrawingGraphic.h"
#include "foundation/objects/ScrollRectInitialPosition.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/INode.h"
#include "host/core/TypeBuilder.h"

// AnimationEventReceiver::Entry has a Describe of its own but is not listed, only the component
// that holds it. Description stands without its namespace because foundation/Names.h lifts it out,
// which it does not do for ScriptableDescriptionLinker.
void RegisterFoundationTypes(TypeRegistry& types) {
    // Animation
    types.Add<AnimatorParameter, AnimationEventAsset, AnimationEventReceiver>();

    // Descriptions
    types.Add<Description, Corvantine::Descriptions::ScriptableDescriptionLinker>();

    // Localisation
    types
        .Add<Corvantine::I18n::Data::LanguageDescription, Corvantine::I18n::Data::LanguagesMetaDescription>();
    // The debug entry stands under no build condition, so it is registered wherever this function
    // runs.
    types.Add<LocalizeText, LocalizeRichText, LocalizeRichTextUI, LocalizedText,
              ToggleAsteriskLocalizationDebugEntry>();

    // Menus
    types.Add<Corvantine::UI::MenuBase, Corvantine::UI::MenuCanvasSyncer, Corvantine::UI::UITag>();
    // Assets
    types.Add<Corvantine::AssetManagement::UI::AsyncOperationActionBehaviour,
              Corvantine::AssetManagement::UI::AsyncOperationActionImageBehaviour>();

    // Objects
    types.Add<AutoDestroy, DestroyOnLoad, MonoTouchButton, NonDrawingGraphic, ScrollRectInitialPosition>();

    // Routines
    types.Add<Corvantine::RuntimeCoroutineManager>();

    // Saves
    types.Add<Corvantine::Serialization::INode>();
}
