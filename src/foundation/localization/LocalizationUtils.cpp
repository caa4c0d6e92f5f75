/*
 * Helpers over the language table and the running localisation: code to system language, many ids
 * to texts, and the names for a language picker. The last two go through Localization::instance(),
 * which must have been set before they are called.
 */
#include "foundation/localization/LocalizationUtils.h"

#include "foundation/localization/ILocalization.h"

namespace LocalizationUtils {

SystemLanguage GetSystemLanguageFromCode(std::string_view isoCode) {
    // The match is exact: `zh-TW` is found, but `zh` alone gives English.
    for (const auto& [language, code] : LocalizationConstants::languageIsoCodes) {
        if (code == isoCode) return language;
    }
    return SystemLanguage::English;
}

std::vector<std::string> GetBatchLocalization(std::span<const std::string> identifiers) {
    std::vector<std::string> texts;
    for (const std::string& identifier : identifiers)
        texts.push_back(Localization::instance()->Get(identifier));
    return texts;
}

LanguageNames GetLanguageNames(LanguageIsoCodes table) {
    const ILocalization& localization = *Localization::instance();
    LanguageNames result;
    for (const LanguageIsoCode& entry : table) {
        // Taken before the push, so the size is the index that this entry's name is about to get.
        if (entry.code == localization.languageCode())
            result.currentIndex = static_cast<int>(result.names.size());
        // A language without a name still takes a place, which keeps the indices in step with the
        // table.
        result.names.push_back(localization.GetLanguageName(entry.code).value_or(""));
    }
    return result;
}

} // namespace LocalizationUtils
