/*
 * Keeps one language table loaded and answers text lookups from it. The names of all languages
 * come from a separate asset that is fetched once, in the constructor. LoadLanguage swaps the
 * table and then raises the event, so listeners that look up their texts again already get the new
 * language.
 */
#include "foundation/localization/LocalizationLoader.h"

#include "foundation/assets/AssetExceptions.h"
#include "host/core/Log.h"

namespace Corvantine::I18n::Loaders {

ScriptableObjectLocalizationLoader::ScriptableObjectLocalizationLoader(
    std::unique_ptr<ILocalizationAssetLoader> assetLoader, std::string_view path,
    std::string_view languagesMetaPath)
    : assetLoader_(std::move(assetLoader)),
      path_(path),
      languagesMeta_(assetLoader_->LoadAsset<Data::LanguagesMetaDescription>(PathOf(languagesMetaPath))) {}

std::optional<std::string> ScriptableObjectLocalizationLoader::GetLanguageName(std::string_view code) const {
    return languagesMeta_->GetLanguageName(code);
}

// An unknown id comes back as the text itself, so a label shows the id instead of nothing. The
// same happens before a first table has been loaded.
std::string ScriptableObjectLocalizationLoader::GetLanguageValue(std::string_view identifier) const {
    if (currentLanguage_) {
        if (std::optional<std::string> value = currentLanguage_->TryGetValue(identifier))
            return *std::move(value);
    }
    Log::Warning(
        "[ScriptableObjectLocalizationLoader.GetLanguageValue] The string identifier '{}' wasn't found "
        "in the localization file for the language code '{}'.",
        identifier, loadedLanguageCode_);
    return std::string(identifier);
}

void ScriptableObjectLocalizationLoader::LoadLanguage(const std::string& code) {
    if (!currentLanguage_ || currentLanguage_->languageCode() != code) {
        // Another kind of asset under that name is no table either, and must not leave every text blank.
        const std::string path = PathOf(code);
        // Held in a local until it has been checked, so that a failure leaves the current table
        // and its code untouched.
        const Ref<Data::LanguageDescription> loaded =
            assetLoader_->LoadAsset<Data::LanguageDescription>(path);
        if (!loaded) throw AssetManagement::AssetNotFoundException(path);
        currentLanguage_ = loaded;
    }
    loadedLanguageCode_ = code;
    languageLoadedEvent_.Raise();
}

std::string ScriptableObjectLocalizationLoader::PathOf(std::string_view name) const {
    // Adds a slash only where one is needed: `a/b` and `ja` give `a/b/ja`, `a/b/` gives the same,
    // and an empty path gives just `ja`.
    return fmt::format("{}{}{}", path_, path_.empty() || path_.ends_with('/') ? "" : "/", name);
}

} // namespace Corvantine::I18n::Loaders
