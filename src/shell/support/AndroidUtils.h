#pragma once

#include <optional>
#include <string>

/// The questions that the game may ask of a phone's own system. The desktop host has no such system, so each
/// gets the answer that a phone gives when its bridge fails: nothing, or 0. Callers must cope with that
/// anyway.
namespace AndroidUtils {

/// The activity that the game runs in; there is none here.
std::optional<std::string> GetCurrentActivity();

std::optional<std::string> GetAndroidId();

/// None also where the player has limited ad tracking.
std::optional<std::string> GetAdvertisingId();

int GetSDKLevel();

/// Opens the game's page in the system's settings. Does nothing where there is none.
void OpenAppSettings();

} // namespace AndroidUtils
