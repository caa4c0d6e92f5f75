#pragma once

#include <map>
#include <memory>

#include "foundation/localization/I18nConfiguration.h"
#include "foundation/localization/ILocalization.h"
#include "foundation/localization/LocalizationLoader.h"

namespace Corvantine::I18n {

class Localization final : public Tracked, public ILocalization {
public:
    /// Loads the configured language at once, or English when there is no table for it.
    Localization(std::unique_ptr<II18nConfiguration> configuration,
                 std::unique_ptr<ILocalizationLoader> loader);

    Event<>& LanguageLoadedEvent() override { return localizationLoader_->LanguageLoadedEvent(); }
    std::string languageCode() const override;
    std::string defaultLanguageCode() const override { return configuration_->defaultLanguageCode(); }
    bool debug() const override { return debug_; }
    void SetDebug(bool debug) override { debug_ = debug; }
    std::optional<std::string> GetLanguageName(std::string_view code) const override;
    std::string Get(std::string_view identifier) const override;
    std::string GetWithReplacementTokens(std::string_view identifier) override;

    /// To change the language, store its code in the preference and have this load it.
    ILocalizationLoader& loader() const { return *localizationLoader_; }

    /// For the next `GetWithReplacementTokens`, which empties it.
    std::map<std::string, std::string> tokenReplacements;

private:
    std::unique_ptr<II18nConfiguration> configuration_;
    std::unique_ptr<ILocalizationLoader> localizationLoader_;

    /// The configured code, if English has had to stand in for it.
    std::string codeWithoutTable_;
    bool debug_ = false;
};

/// The game's own set-up: the language stored under that preference, or else the device's.
std::unique_ptr<Localization> CreateLocalization(Ref<AssetManagement::IAssetManager> assetManager,
                                                 std::string_view languageCodePrefName);

} // namespace Corvantine::I18n
