/*
 * Holds the names, paths and language codes that the localisation code shares. The table pairs
 * each supported system language with the code that also names its text asset. GetLanguageCode
 * reads it from language to code, and LocalizationUtils reads it the other way.
 */
#pragma once

#include <span>
#include <string_view>

#include "host/platform/SystemLanguage.h"

// Does not own the text of `code`, which must outlive the entry; the literals below do.
struct LanguageIsoCode {
    SystemLanguage language;
    std::string_view code;
};
using LanguageIsoCodes = std::span<const LanguageIsoCode>;

namespace LocalizationConstants {

inline constexpr std::string_view RESOURCES_LOCALIZATION_DEFAULT_PATH = "BalanceData/Localization/";
inline constexpr std::string_view LANGUAGES_META_FILE_NAME = "LanguagesMeta";
// Localization's constructor falls back to this table and throws when it is missing too.
inline constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en";

// The stems of ids that end in a member of an enumeration.
inline constexpr std::string_view BASE_GUILD_ERROR_MESSAGE_ID = "GuildError";
inline constexpr std::string_view BASE_GUILD_ROLE_ID = "GuildRole";
inline constexpr std::string_view BASE_GUILD_JOIN_POLICY_ID = "GuildJoinPolicy";
inline constexpr std::string_view BASE_GUILD_BUTTON_JOIN_POLICY_ID = "ButtonLabelJoinPolicy";
inline constexpr std::string_view BASE_GUILD_PLAY_STYLE_ID = "GuildPlayStyle";

// A new language needs an asset named exactly like its code: `ja` is read from
// `BalanceData/Localization/ja`.
inline constexpr LanguageIsoCode languageIsoCodes[] = {
    {SystemLanguage::English, "en"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::ChineseSimplified, "zh-CN"},
    {SystemLanguage::ChineseTraditional, "zh-TW"},
    {SystemLanguage::Spanish, "es"},
};

// The first matching entry wins. Korean gives `ko`, and a language without an entry gives the
// fallback.
constexpr std::string_view GetLanguageCode(SystemLanguage language, LanguageIsoCodes table = languageIsoCodes,
                                           std::string_view fallback = DEFAULT_LANGUAGE_CODE) {
    for (const LanguageIsoCode& entry : table) {
        if (entry.language == language) return entry.code;
    }
    return fallback;
}

} // namespace LocalizationConstants
