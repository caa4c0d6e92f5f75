/*
 * Supplies the settings that localisation needs: how replacement tokens are marked in a text, and
 * which language code applies. Code that depends on the interface can be given other settings than
 * the default ones.
 */
#pragma once

#include <string>

#include "foundation/localization/LocalizationConstants.h"

namespace Corvantine::I18n {

class II18nConfiguration {
public:
    virtual ~II18nConfiguration() = default;

    // The delimiter comes as a character and as a string, and an implementation must keep the two
    // and the escaped form in step.
    virtual char replacementTokenDelimiter() const = 0;
    virtual std::string_view replacementTokenDelimiterString() const = 0;
    virtual std::string_view escapedReplacementTokenDelimiter() const = 0;
    virtual std::string languageCode() const = 0;
    virtual std::string defaultLanguageCode() const = 0;
    // Maps a system language to a code; it does not consult the stored preference, unlike
    // `languageCode`.
    virtual std::string GetLanguageCode(SystemLanguage language) const = 0;
};

/// The language is the one stored in a preference, or else the default.
class DefaultI18nConfiguration final : public II18nConfiguration {
public:
    /// The table must outlive this.
    DefaultI18nConfiguration(std::string_view languageCodePrefName, std::string_view defaultLanguageCode,
                             LanguageIsoCodes languageIsoCodes)
        : languageCodePrefName_(languageCodePrefName),
          defaultLanguageCode_(defaultLanguageCode),
          languageIsoCodes_(languageIsoCodes) {}

    char replacementTokenDelimiter() const override { return '%'; }
    std::string_view replacementTokenDelimiterString() const override { return "%"; }
    // Two characters, a backslash and a percent sign; the first backslash here only escapes the
    // second.
    std::string_view escapedReplacementTokenDelimiter() const override { return "\\%"; }
    std::string languageCode() const override;
    std::string defaultLanguageCode() const override { return defaultLanguageCode_; }
    std::string GetLanguageCode(SystemLanguage language) const override;

private:
    // Both strings are copies, so the views given to the constructor need not outlive it.
    std::string languageCodePrefName_;
    std::string defaultLanguageCode_;
    LanguageIsoCodes languageIsoCodes_;
};

} // namespace Corvantine::I18n
