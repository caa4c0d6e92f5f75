#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Names.h"
#include "host/core/Event.h"

namespace Corvantine::I18n {

/// Every text that the player reads, in the player's language.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual Event<>& LanguageLoadedEvent() = 0;

    virtual std::string languageCode() const = 0;
    virtual std::string defaultLanguageCode() const = 0;

    /// Makes `Get` mask every word character with "*", so that a text which bypasses it stands out.
    virtual bool debug() const = 0;
    virtual void SetDebug(bool debug) = 0;

    /// As that language writes it.
    virtual std::optional<std::string> GetLanguageName(std::string_view code) const = 0;

    /// An id that the table lacks is logged as a warning, and comes back as it is.
    virtual std::string Get(std::string_view identifier) const = 0;

    /// Expands each %token%; one without a replacement vanishes. A backslash keeps a percent sign literal.
    virtual std::string GetWithReplacementTokens(std::string_view identifier) = 0;
};

/// A component that shows something in the current language, and can be told to do so again.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    virtual void Localize() = 0;
};

} // namespace Corvantine::I18n

using Corvantine::I18n::ILocalizable;

/// The running game's localisation, for code that has no locator. Empty until start-up has made it.
namespace Localization {

Ref<ILocalization> instance();
void SetInstance(Ref<ILocalization> localization);

} // namespace Localization
