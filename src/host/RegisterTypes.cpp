/*
 * Puts the host's built-in scene, graphics, text, UI, animation, audio and asset types into the
 * registry. `Host` calls it once while it is being built, ahead of the game's own callback, so
 * that callback finds these types already registered.
 */
#include "host/RegisterTypes.h"

#include "host/animation/clips/AnimationClip.h"
#include "host/animation/clips/Animator.h"
#include "host/animation/clips/ClipPlayer.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioSource.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/particles/ParticleSystem.h"
#include "host/graphics/text/WorldText.h"
#include "host/graphics/tiles/Grid.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/canvas/Image.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/canvas/Mask.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/ScrollView.h"
#include "host/ui/controls/TextInput.h"
#include "host/ui/controls/Toggle.h"
#include "host/ui/layout/FitToContent.h"
#include "host/ui/layout/GridLayout.h"
#include "host/ui/layout/LayoutElement.h"
#include "host/ui/layout/LineLayout.h"

// The list is written out by hand: a new host type is not in the registry until it is added to one
// of these calls and its header is included above.
void RegisterHostTypes(TypeRegistry& types) {
    // Scenes
    types.Add<SceneObject, Component, Template, SceneAsset>();

    // Graphics
    types.Add<Sprite, Camera, SpriteRenderer, Tile, TileLegend, Grid, Tilemap, TilemapRenderer,
              ParticleSystem>();

    // Text
    types.Add<WorldText, Label, TextInput, Dropdown>();

    // UI
    types.Add<RectTransform, Canvas, CanvasGroup, Image, TextureImage, Mask>();
    types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, FitToContent>();
    // `TextInput` and `Dropdown` are controls too, but they are already registered with the text
    // types above.
    types.Add<Selectable, Button, Toggle, ToggleGroup, ScrollView>();

    // Animation
    types.Add<AnimationClip, AnimatorGraph, ClipPlayer, Animator>();

    // Audio
    types.Add<AudioClip, AudioSource>();

    // Assets
    types.Add<TextAsset>();
}
