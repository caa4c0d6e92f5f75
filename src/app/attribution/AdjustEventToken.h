#pragma once

#include <map>
#include <string>

enum class AdType;

/// The attribution service's names for what players do. Each is a build setting of six lower-case letters and
/// digits (cmake/BuildSettings.cmake), empty while unset. Only `AD_VIEW` and `AD_CLICK` are tracked.
namespace AdjustEventToken {

std::string IAP_PURCHASE();
std::string AD_VIEW();
std::string AD_CLICK();
std::string TUTORIAL_COMPLETE();

/// By kind of ad, then by the number of ads watched.
std::map<AdType, std::map<int, std::string>> adMilestoneTokens();

/// By the level reached.
std::map<int, std::string> reachPlayerLevelTokens();
std::map<int, std::string> reachBattlePassLevelTokens();

} // namespace AdjustEventToken
