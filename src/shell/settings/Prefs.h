#pragma once

#include <optional>
#include <string>

#include "foundation/time/DateTime.h"
#include "shell/settings/GameQuality.h"
#include "shell/settings/PrefName.h"

/// The typed front of the preferences. A read never fails: what is missing or malformed gives the default.
namespace Prefs {

using OptionalText = std::optional<std::string>;

bool Is(PrefName pref, bool defaultValue);
void Set(PrefName pref, bool value);

int GetInt(PrefName pref, int defaultValue);
void SetInt(PrefName pref, int value);

OptionalText GetString(PrefName pref, OptionalText defaultValue = {});

/// No text at all removes the key.
void SetString(PrefName pref, OptionalText value);

std::optional<DateTime> GetDateTime(PrefName pref);
void SetDateTime(PrefName pref, DateTime value);

void DeletePref(PrefName pref);

bool HasSetGameQuality();
GameQuality GetGameQuality();

/// Takes effect at once.
void SetGameQuality(GameQuality quality);

bool IsFirstLaunch();
void SetIsFirstLaunch(bool isFirstLaunch);

OptionalText GetInstallationId();
void SetInstallationId(OptionalText id);

OptionalText GetSessionToken();
void SetSessionToken(OptionalText token);
void TryDeleteSessionToken();

OptionalText GetLastUserId();
void SetLastUserId(OptionalText id);

int GetNotificationChannels();
void SetNotificationChannels(int channels);

/// No preference belongs to one account alone, so there is nothing to reset.
inline void ResetAccountPrefs() {}

} // namespace Prefs
