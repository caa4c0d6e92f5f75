/*
 * Chooses the language, has the loader fetch its table and turns ids into finished texts. The
 * language code comes from the configuration, then from the device, and gives way to English once
 * the constructor has found that it has no table. Get and GetWithReplacementTokens both read the
 * loader's current table, so they follow whatever language was loaded last. Code without a service
 * locator reaches the running localisation through the instance set by SetInstance.
 */
#include "foundation/localization/Localization.h"

#include "foundation/assets/AssetExceptions.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/core/Unicode.h"

namespace {

// Holds nothing until SetInstance is called, which is why callers such as LocalizingComponent test
// the result for null.
constinit HostLocal<Ref<ILocalization>> currentLocalization;

// Works on decoded characters, not bytes, so a letter of two bytes becomes one asterisk.
std::string MaskWords(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::ranges::replace_if(characters, Unicode::IsWordCharacter, U'*');
    return Unicode::Encode(characters);
}

// Skips a delimiter that has a backslash directly before it, and gives npos when no other is left.
// In `a\#b#` with `#` as the delimiter, the one at 2 is passed over and 4 is returned.
std::size_t FindUnescaped(std::string_view text, char delimiter, std::size_t from) {
    std::size_t at = text.find(delimiter, from);
    while (at != text.npos && at > 0 && text[at - 1] == '\\') at = text.find(delimiter, at + 1);
    return at;
}

// Searches on after the inserted text, so a replacement that contains `from` is not replaced
// again. `from` must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

Ref<ILocalization> Localization::instance() {
    return *currentLocalization;
}

void Localization::SetInstance(Ref<ILocalization> localization) {
    *currentLocalization = localization;
}

namespace Corvantine::I18n {

Localization::Localization(std::unique_ptr<II18nConfiguration> configuration,
                           std::unique_ptr<ILocalizationLoader> loader)
    : configuration_(std::move(configuration)), localizationLoader_(std::move(loader)) {
    const std::string code = languageCode();
    try {
        localizationLoader_->LoadLanguage(code);
    } catch (const AssetManagement::AssetNotFoundException&) {
        // English is the last resort, so without its table there is nothing left to try.
        if (code == LocalizationConstants::DEFAULT_LANGUAGE_CODE) throw;
        Log::Warning("[Localization] There is no table for the language code '{}'; using English.", code);
        // Must be set before the next line: it is what makes languageCode() answer `en` there
        // instead of the code that has just failed.
        codeWithoutTable_ = code;
        localizationLoader_->LoadLanguage(languageCode());
    }
}

std::string Localization::languageCode() const {
    std::string code = configuration_->languageCode();
    if (code.empty()) code = configuration_->GetLanguageCode(CurrentSystemLanguage());
    // Only the code that failed is swapped, so a different code stored later is used as it stands.
    // An empty code also becomes English while codeWithoutTable_ is still empty.
    return code == codeWithoutTable_ ? std::string(LocalizationConstants::DEFAULT_LANGUAGE_CODE) : code;
}

std::optional<std::string> Localization::GetLanguageName(std::string_view code) const {
    return localizationLoader_->GetLanguageName(code);
}

std::string Localization::Get(std::string_view identifier) const {
    const std::string value = localizationLoader_->GetLanguageValue(identifier);
    return debug_ ? MaskWords(value) : value;
}

// With `#` as the delimiter, `Hi #name#!` has open at 3 and close at 8: `Hi ` is copied, the token
// `name` is replaced, and the search resumes at 9.
std::string Localization::GetWithReplacementTokens(std::string_view identifier) {
    const std::string value = localizationLoader_->GetLanguageValue(identifier);
    const char delimiter = configuration_->replacementTokenDelimiter();
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t open = FindUnescaped(value, delimiter, start);
        // Without this test, npos + 1 would wrap to 0 and search the text from its beginning.
        const std::size_t close = open == value.npos ? open : FindUnescaped(value, delimiter, open + 1);
        if (close == value.npos) break;
        result.append(value, start, open - start);
        // A token that nobody supplied becomes an empty text, since operator[] adds the missing
        // key; the clear below removes it again.
        result += tokenReplacements[value.substr(open + 1, close - open - 1)];
        start = close + 1;
    }
    tokenReplacements.clear();
    // Escaped delimiters are turned into plain ones last; done earlier, they would be taken for
    // the edges of tokens.
    return ReplaceAll(result.append(value, start), configuration_->escapedReplacementTokenDelimiter(),
                      configuration_->replacementTokenDelimiterString());
}

std::unique_ptr<Localization> CreateLocalization(Ref<AssetManagement::IAssetManager> assetManager,
                                                 std::string_view languageCodePrefName) {
    using namespace LocalizationConstants;
    // The device's language goes in already mapped to a code, which is `en` for one outside the
    // table.
    auto configuration = std::make_unique<DefaultI18nConfiguration>(
        languageCodePrefName, GetLanguageCode(CurrentSystemLanguage()), languageIsoCodes);
    auto loader = std::make_unique<Loaders::ScriptableObjectLocalizationLoader>(
        std::make_unique<Loaders::AssetManagerLocalizationAssetLoader>(assetManager),
        RESOURCES_LOCALIZATION_DEFAULT_PATH, LANGUAGES_META_FILE_NAME);
    return std::make_unique<Localization>(std::move(configuration), std::move(loader));
}

} // namespace Corvantine::I18n
