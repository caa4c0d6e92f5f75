/*
 * Splits localisation loading into two layers. An ILocalizationLoader holds the current language
 * and answers lookups, and an ILocalizationAssetLoader fetches the assets for it. Localization
 * depends on the first alone, so either layer can be replaced without touching it.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundation/assets/IAssetManager.h"
#include "foundation/localization/LanguageDescription.h"

namespace Corvantine::I18n {

// What Localization needs from a source of texts. It owns its loader through this type, hence the
// virtual destructor.
class ILocalizationLoader {
public:
    virtual ~ILocalizationLoader() = default;

    virtual Event<>& LanguageLoadedEvent() = 0;
    virtual std::optional<std::string> GetLanguageName(std::string_view code) const = 0;
    // Returns a plain string, so an implementation must choose what to give for an unknown id.
    virtual std::string GetLanguageValue(std::string_view identifier) const = 0;

    /// Raises the event even when that language is loaded already. A code without a table throws
    /// `AssetNotFoundException` and keeps the language that was loaded.
    virtual void LoadLanguage(const std::string& code) = 0;
};

namespace Loaders {

/// Loads before it returns, and throws `AssetNotFoundException` when it cannot.
class ILocalizationAssetLoader {
public:
    virtual ~ILocalizationAssetLoader() = default;

    // A virtual method cannot be a template, so the type is passed on as an empty tag that picks
    // one of the private overloads. A type without an overload does not compile.
    template <class T>
    Ref<T> LoadAsset(const std::string& path) {
        return Load(path, std::type_identity<T>());
    }

private:
    // A further kind of asset needs its own overload here and in every implementation.
    virtual Ref<Data::LanguageDescription> Load(const std::string& path,
                                                std::type_identity<Data::LanguageDescription>) = 0;
    virtual Ref<Data::LanguagesMetaDescription> Load(const std::string& path,
                                                     std::type_identity<Data::LanguagesMetaDescription>) = 0;
};

// Passes each request on to the asset manager, with the tag turned back into a template argument.
class AssetManagerLocalizationAssetLoader final : public ILocalizationAssetLoader {
public:
    explicit AssetManagerLocalizationAssetLoader(Ref<AssetManagement::IAssetManager> assetManager)
        : assetManager_(assetManager) {}

private:
    Ref<Data::LanguageDescription> Load(const std::string& path,
                                        std::type_identity<Data::LanguageDescription>) override {
        return assetManager_->LoadAsset<Data::LanguageDescription>(path);
    }
    Ref<Data::LanguagesMetaDescription> Load(const std::string& path,
                                             std::type_identity<Data::LanguagesMetaDescription>) override {
        return assetManager_->LoadAsset<Data::LanguagesMetaDescription>(path);
    }

    Ref<AssetManagement::IAssetManager> assetManager_;
};

/// Reads the tables from one folder of assets, each named after its language's code.
class ScriptableObjectLocalizationLoader final : public ILocalizationLoader {
public:
    ScriptableObjectLocalizationLoader(std::unique_ptr<ILocalizationAssetLoader> assetLoader,
                                       std::string_view path, std::string_view languagesMetaPath);

    Event<>& LanguageLoadedEvent() override { return languageLoadedEvent_; }
    std::optional<std::string> GetLanguageName(std::string_view code) const override;
    std::string GetLanguageValue(std::string_view identifier) const override;
    void LoadLanguage(const std::string& code) override;

    // The code last passed to a LoadLanguage that succeeded; empty before that.
    const std::string& loadedLanguageCode() const { return loadedLanguageCode_; }

private:
    std::string PathOf(std::string_view name) const;

    // The constructor loads languagesMeta_ through assetLoader_ and PathOf, which reads path_.
    // Members are initialised in the order declared here, so these two must stay above it.
    std::unique_ptr<ILocalizationAssetLoader> assetLoader_;
    std::string path_;
    Ref<Data::LanguagesMetaDescription> languagesMeta_;
    // Null until the first LoadLanguage succeeds.
    Ref<Data::LanguageDescription> currentLanguage_;
    std::string loadedLanguageCode_;
    Event<> languageLoadedEvent_;
};

} // namespace Loaders
} // namespace Corvantine::I18n
