/*
 * Lists the languages that the host tells apart and declares the mapping from a language tag, or
 * from the device's setting, to one of them.
 */
#pragma once

#include <string_view>

#include "host/core/Enum.h"

enum class SystemLanguage {
    Unknown,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};
// Repeats the enumerators by name, so a new language goes into both lists; SystemLanguageOf
// returns it only once the prefix table has a row for it too.
ENUM_NAMES(SystemLanguage, Unknown, Arabic, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch,
           English, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian, Indonesian, Italian, Japanese,
           Korean, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Thai, Turkish,
           Ukrainian, Vietnamese)

/// From a tag such as "fr", "pt-BR" or "zh-Hant".
SystemLanguage SystemLanguageOf(std::string_view tag);

/// The language that the device is set to.
SystemLanguage CurrentSystemLanguage();
