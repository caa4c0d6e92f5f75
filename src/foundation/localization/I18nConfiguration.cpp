/*
 * Looks up the language code in the platform's preferences on each call, so a changed preference
 * shows at the next call, and maps system languages to codes through the table.
 */
#include "foundation/localization/I18nConfiguration.h"

#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"

namespace Corvantine::I18n {

std::string DefaultI18nConfiguration::languageCode() const {
    return Platform::Get().preferences->GetString(languageCodePrefName_).value_or(defaultLanguageCode_);
}

std::string DefaultI18nConfiguration::GetLanguageCode(SystemLanguage language) const {
    return std::string(
        LocalizationConstants::GetLanguageCode(language, languageIsoCodes_, defaultLanguageCode_));
}

} // namespace Corvantine::I18n
