/*
 * Turns the device's language tag into a SystemLanguage by scanning a table of prefixes in order,
 * and gives Unknown when none fits.
 */
#include "host/platform/SystemLanguage.h"

#include <algorithm>
#include <utility>

#include "host/platform/Device.h"
#include "host/platform/Platform.h"

namespace {

using enum SystemLanguage;

/// The first that a tag begins with counts, so the longer ones come first.
constexpr std::pair<std::string_view, SystemLanguage> Prefixes[] = {
    {"zh-Hant", ChineseTraditional},
    {"zh-TW", ChineseTraditional},
    {"zh-HK", ChineseTraditional},
    {"zh-MO", ChineseTraditional},
    {"zh", ChineseSimplified},
    {"ar", Arabic},
    {"cs", Czech},
    {"da", Danish},
    {"de", German},
    {"el", Greek},
    {"en", English},
    {"es", Spanish},
    {"fi", Finnish},
    {"fr", French},
    {"he", Hebrew},
    {"hi", Hindi},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"nb", Norwegian},
    {"nl", Dutch},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

} // namespace

SystemLanguage SystemLanguageOf(std::string_view tag) {
    for (const auto& [prefix, language] : Prefixes) {
        // A prefix must be the whole tag or end at a hyphen: "fr-CA" is French, but "fil" is not
        // Finnish. A tag that starts with the prefix without being equal to it is longer, so the
        // index is in range. "zh-Hant-HK" stops at the first row, "zh-CN" only at "zh". Case
        // counts.
        if (tag == prefix || (tag.starts_with(prefix) && tag[prefix.size()] == '-')) return language;
    }
    return Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    return SystemLanguageOf(Platform::Get().device->facts().language);
}
