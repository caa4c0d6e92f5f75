/*
 * Checks text lookup, token replacement, fallbacks and the UI parts of the localization. The
 * fixture puts language tables into an in-memory asset manager, and Start builds a Localization
 * from them and the language code in the preferences. Loading a language raises an event, through
 * which labels follow the change. Tests that use the global instance set it before they create a
 * label or ask for the picker.
 */
#include "foundation/descriptions/InlineAssetManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationUtils.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "host/ui/canvas/Label.h"
#include "support/FoundationTest.h"

namespace {

using Corvantine::I18n::CreateLocalization;
using Corvantine::I18n::Localization;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view LanguageKey = "LanguageCode";

/// The game's own set-up over tables in English and French, and none for German.
class LocalizationTest : public FoundationTest {
protected:
    LocalizationTest() {
        assets.Add("BalanceData/Localization/LanguagesMeta",
                   "{is: LanguagesMetaDescription, languages: {en: English, fr: Français}}");
        // The single quotes of the Percent entry keep the backslash in the YAML value, so the
        // escape reaches the token replacement. English alone has Reward and Percent.
        assets.Add("BalanceData/Localization/en", R"(
            is: LanguageDescription
            Greeting: Hello world!
            Reward: "You win %amount% coins, %name%"
            Percent: 'Take 50\% off, or 100% of it'
            Title: Glimmerwharfs)");
        assets.Add("BalanceData/Localization/fr", R"(
            is: LanguageDescription
            Greeting: Bonjour le monde !
            Title: Glimmerwharfs)");
    }

    std::unique_ptr<Localization> Start(std::optional<std::string> storedCode) {
        // The code must be stored before the localization is created, because the language is
        // chosen and loaded during creation. Without a code, a preference stored earlier stays in
        // force.
        if (storedCode) Platform::Get().preferences->SetString(LanguageKey, *storedCode);
        return CreateLocalization(&assets, LanguageKey);
    }

    // Keeps a reference to the inherited content, which as part of the base is built earlier and
    // destroyed later.
    InlineAssetManager assets{content};
};

TEST_F(LocalizationTest, TheStoredLanguageIsLoadedAtOnceAndTheDeviceLanguageWhenNoneIsStored) {
    const auto french = Start("fr");
    EXPECT_EQ(french->languageCode(), "fr");
    EXPECT_EQ(french->Get("Greeting"), "Bonjour le monde !");
    EXPECT_EQ(french->GetLanguageName("fr"), "Français");
    // A language that the meta table doesn't list has no name, which is nullopt and not an empty
    // string.
    EXPECT_EQ(french->GetLanguageName("de"), std::nullopt);

    // The first start stored "fr", which would win over the device language.
    Platform::Get().preferences->Delete(LanguageKey);
    const auto device = Start(std::nullopt);
    EXPECT_EQ(device->languageCode(), "en"); // the scripted device speaks English
    EXPECT_EQ(device->Get("Greeting"), "Hello world!");
}

TEST_F(LocalizationTest, AStoredLanguageWithoutATableFallsBackToEnglishWithAWarning) {
    // Three ways to have no table: no such asset, a code that would lead out of the folder, and an
    // asset that exists but is of another type.
    for (const std::string code : {"de", "../en", "LanguagesMeta"}) {
        const auto localization = Start(code);
        EXPECT_EQ(localization->languageCode(), "en") << code;
        EXPECT_EQ(localization->Get("Greeting"), "Hello world!") << code;
        // Taking the warnings in each round keeps the count of one per code.
        const std::vector<std::string> warnings = log.TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u) << code;
        EXPECT_THAT(warnings[0], HasSubstr("'" + code + "'"));
    }
}

TEST_F(LocalizationTest, AMissingIdComesBackAsItIsWithAWarning) {
    const auto localization = Start("fr");
    EXPECT_EQ(localization->Get("Nowhere"), "Nowhere");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("[ScriptableObjectLocalizationLoader.GetLanguageValue] The string identifier "
                            "'Nowhere' wasn't found in the localization file for the language code 'fr'."));
}

TEST_F(LocalizationTest, DebugModeMasksEveryWordCharacterOfAPlainText) {
    const auto localization = Start("en");
    localization->SetDebug(true);
    // Letters are masked one for one, while the space and the exclamation mark remain.
    EXPECT_EQ(localization->Get("Greeting"), "***** *****!");
    localization->SetDebug(false);
    EXPECT_EQ(localization->Get("Greeting"), "Hello world!");
}

TEST_F(LocalizationTest, TokensAreReplacedOnceAndAnEscapedPercentSignStays) {
    const auto localization = Start("en");
    localization->SetDebug(true); // no mask for these
    // The replacements serve a single call, so the second one finds none. A token without a
    // replacement, like %name%, becomes empty text.
    localization->tokenReplacements = {{"amount", "30"}};
    EXPECT_EQ(localization->GetWithReplacementTokens("Reward"), "You win 30 coins, ");
    EXPECT_EQ(localization->GetWithReplacementTokens("Reward"), "You win  coins, ");
    // The escaped sign loses its backslash, and neither sign opens a token, so the words between
    // them survive.
    EXPECT_EQ(localization->GetWithReplacementTokens("Percent"), "Take 50% off, or 100% of it");
}

TEST_F(LocalizationTest, ALabelShowsItsTextAsAnIdAndFollowsEveryLanguageLoad) {
    const auto localization = Start("en");
    ::Localization::SetInstance(localization.get());
    LoadScene("Empty", "objects: []");
    const Ref<Label> label =
        Spawn("components: {Label: {text: Greeting}, LocalizeText: {}}")->GetComponent<Label>();
    // The label is translated once the component has run; before that its text is the bare id.
    RunFrames();
    EXPECT_EQ(label->text(), "Hello world!");

    int loads = 0;
    localization->LanguageLoadedEvent().Subscribe(*localization, [&] { ++loads; });
    // The label changes within this call, with no frame in between.
    localization->loader().LoadLanguage("fr");
    EXPECT_EQ(label->text(), "Bonjour le monde !");
    // Loading the same language again still raises the event, but takes the table from the cache:
    // two loads, one asset request.
    localization->loader().LoadLanguage("fr");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(assets.LoadCount("BalanceData/Localization/fr"), 1);
}

TEST_F(LocalizationTest, TheLanguagePickerMarksTheCurrentLanguage) {
    const auto localization = Start("fr");
    ::Localization::SetInstance(localization.get());
    // The picker follows the order of this table, so French is at index 1, and takes the names
    // from the meta table.
    constexpr LanguageIsoCode Table[] = {{SystemLanguage::English, "en"}, {SystemLanguage::French, "fr"}};
    const auto picker = LocalizationUtils::GetLanguageNames(Table);
    EXPECT_THAT(picker.names, ElementsAre("English", "Français"));
    EXPECT_EQ(picker.currentIndex, 1);
    EXPECT_EQ(LocalizationUtils::GetSystemLanguageFromCode("fr"), SystemLanguage::French);
    // An unknown code falls back to English.
    EXPECT_EQ(LocalizationUtils::GetSystemLanguageFromCode("xx"), SystemLanguage::English);
}

} // namespace
