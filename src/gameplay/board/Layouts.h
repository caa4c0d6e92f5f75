#pragma once

#include "host/core/AssetReference.h"
#include "host/core/Ref.h"

class SceneObject;
class Template;
class TileCells;
class Tilemap;

/// Levels and pieces each share one template, and bring their own tiles.
namespace Layouts {

/// Waits for the template to load, and throws when it cannot. The clone is inactive, so that its tiles can be
/// drawn before anything looks at them.
Ref<SceneObject> CloneInactive(const AssetReference<Template>& reference);

void Draw(const TileCells& cells, Tilemap& tilemap);

} // namespace Layouts
