#pragma once

#include <string>
#include <vector>

#include "foundation/localization/LocalizationConstants.h"

namespace LocalizationUtils {

/// English for a code that is not ours.
SystemLanguage GetSystemLanguageFromCode(std::string_view isoCode);

std::vector<std::string> GetBatchLocalization(std::span<const std::string> identifiers);

struct LanguageNames {
    /// In the table's order.
    std::vector<std::string> names;

    /// -1 when the current language is not in the table.
    int currentIndex = -1;
};
LanguageNames GetLanguageNames(LanguageIsoCodes table);

} // namespace LocalizationUtils
