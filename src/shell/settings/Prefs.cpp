/*
 * Reads and writes typed values in the platform's preference store, under the name of the PrefName
 * value; renaming one therefore loses what was stored under the old name. Flags are kept as the
 * integers 1 and 0, dates as decimal text.
 */
#include "shell/settings/Prefs.h"

#include <charconv>

#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"

namespace Prefs {
namespace {

/// A stored date has its ticks in the bits below this one, and its kind from here up.
constexpr int DateKindShift = 62;

Preferences& Store() {
    return *Platform::Get().preferences;
}

} // namespace

bool Is(PrefName pref, bool defaultValue) {
    // Only 1 counts as true: a stored 2 reads as false, even when the default is true.
    return GetInt(pref, defaultValue ? 1 : 0) == 1;
}

void Set(PrefName pref, bool value) {
    SetInt(pref, value ? 1 : 0);
}

int GetInt(PrefName pref, int defaultValue) {
    return Store().GetInt(EnumName(pref)).value_or(defaultValue);
}

void SetInt(PrefName pref, int value) {
    Store().SetInt(EnumName(pref), value);
}

OptionalText GetString(PrefName pref, OptionalText defaultValue) {
    OptionalText stored = Store().GetString(EnumName(pref));
    return stored ? stored : defaultValue;
}

void SetString(PrefName pref, OptionalText value) {
    // An empty string is still stored; only a missing value deletes the key.
    value ? Store().SetString(EnumName(pref), std::move(*value)) : DeletePref(pref);
}

std::optional<DateTime> GetDateTime(PrefName pref) {
    const std::string text = GetString(pref).value_or("");
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // A missing date arrives as empty text, which from_chars rejects. The check of the end refuses
    // trailing characters, as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    const std::int64_t ticks = packed & ((std::int64_t(1) << DateKindShift) - 1);
    if (ticks > DateTime::MaxTicks) return std::nullopt;
    // A kind of 2 or more sets the sign bit, and shifting such a number down would give -2 or -1,
    // so negative numbers are read as Local without the shift.
    return DateTime(ticks,
                    packed < 0 ? DateTimeKind::Local : static_cast<DateTimeKind>(packed >> DateKindShift));
}

void SetDateTime(PrefName pref, DateTime value) {
    // The kind is widened to 64 bits before the shift. Ticks 5 with kind 1 become
    // 4611686018427387904 + 5, stored as "4611686018427387909".
    SetString(pref, std::to_string(value.ticks() | static_cast<std::int64_t>(value.kind()) << DateKindShift));
}

void DeletePref(PrefName pref) {
    Store().Delete(EnumName(pref));
}

bool HasSetGameQuality() {
    // Tells a stored choice from none, which GetGameQuality can't, as it gives Medium for both.
    return Store().Has(EnumName(PrefName::GameQuality));
}

GameQuality GetGameQuality() {
    const int stored = GetInt(PrefName::GameQuality, static_cast<int>(GameQuality::Medium));
    // A stored number that names no quality, such as 7, reads as Medium.
    return NamesOf(GameQuality()).Find(stored) ? static_cast<GameQuality>(stored) : GameQuality::Medium;
}

void SetGameQuality(GameQuality quality) {
    SetInt(PrefName::GameQuality, static_cast<int>(quality));
    // Must come after the write, because it reads the quality back from the store.
    ApplyStoredGameQuality();
}

bool IsFirstLaunch() {
    // With nothing stored this is a first launch, and unlike in Is, any number but 0 counts as
    // true.
    return GetInt(PrefName::FirstLaunch, 1) != 0;
}

void SetIsFirstLaunch(bool isFirstLaunch) {
    Set(PrefName::FirstLaunch, isFirstLaunch);
}

OptionalText GetInstallationId() {
    return GetString(PrefName::InstallationId);
}

void SetInstallationId(OptionalText id) {
    SetString(PrefName::InstallationId, std::move(id));
}

OptionalText GetSessionToken() {
    return GetString(PrefName::SessionToken);
}

void SetSessionToken(OptionalText token) {
    SetString(PrefName::SessionToken, std::move(token));
}

void TryDeleteSessionToken() {
    if (Store().Has(EnumName(PrefName::SessionToken))) DeletePref(PrefName::SessionToken);
}

OptionalText GetLastUserId() {
    return GetString(PrefName::LastUserId);
}

void SetLastUserId(OptionalText id) {
    SetString(PrefName::LastUserId, std::move(id));
}

int GetNotificationChannels() {
    return GetInt(PrefName::NotificationChannels, 0);
}

void SetNotificationChannels(int channels) {
    SetInt(PrefName::NotificationChannels, channels);
}

} // namespace Prefs
