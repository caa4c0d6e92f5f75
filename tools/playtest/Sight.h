#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Ref.h"

class SceneObject;

/// What a player can see and reach in the running host. Lists are in the order of the hierarchy.
namespace Sight {

/// Whether a scene of that name is loaded, or an active object has that name, was made from a template of
/// that name, or has a component of that class.
bool IsPresent(std::string_view name);

/// The classes of the active components that derive from `View`.
std::vector<std::string> Views();

/// The objects that a tap would click now: not covered, not masked away and not switched off.
std::vector<std::string> Buttons();

/// What is drawn on the screen of each text: not one that is faded out, masked away or yet to be typed out.
/// A text still counts when something is drawn over it.
std::vector<std::string> Texts();

/// Whether an active object has that end to its path ("Tasks/Face/Done").
bool IsShown(std::string_view pathEnd);

/// The middle of the object on the screen, when it is there.
std::optional<Vec2> CentreOf(const SceneObject& object);

/// What a tap at that point would click, if anything.
Ref<SceneObject> ButtonAt(Vec2 point);

/// Where on the screen a player would tap the active object with that name, or with that end to its path
/// ("Shop/Close"). Of several, one that a tap would click comes first. Throws when none is on the screen.
Vec2 TapPointOf(std::string_view name);

} // namespace Sight
