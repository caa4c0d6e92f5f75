/*
 * Checks that the tables of translated texts agree with the English one, and that the keys in them
 * are used. The fixture adds CheckTexts as a packing rule, so Check packs the folder and returns
 * the messages. Tests write tables and a source file, then compare the messages, whose line
 * numbers count from the line that WriteTable puts first.
 */
#include "foundation/RegisterTypes.h"
#include "pack/Disk.h"
#include "pack/TextCheck.h"
#include "support/PackedContentTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

constexpr std::string_view Tables = "content/BalanceData/Localization/";

/// A game with English, French and German, whose content shows "Greeting" and "Reward" and whose code
/// shows "Sale".
class TextCheckTest : public PackedContentTest {
protected:
    TextCheckTest() : PackedContentTest(RegisterFoundationTypes) {
        // The rule reads the options when it runs, so a test can change them after the fixture is
        // built.
        packOptions.rules.push_back([this](const Content& content, const ContentCheck&, Mistakes& mistakes) {
            CheckTexts(options, content, mistakes);
        });
        WriteCode(R"(localization->Get("Sale");)");
        Write({{"BalanceData/Localization/LanguagesMeta.yaml",
                "{is: LanguagesMetaDescription, languages: {en: English, fr: Français, de: Deutsch}}"},
               {"Sign.yaml", "components: {Label: {text: Greeting}, LocalizeText: {}}"},
               {"Prize.yaml", "components: {Label: {}, LocalizeText: {localizationIdentifier: Reward}}"}});
    }

    // There is one source file, so each call replaces the code of the call before. The list of
    // code folders must not be empty.
    void WriteCode(std::string_view source) { WriteIfChanged(options.code.front() / "Game.cpp", source); }

    void WriteTable(std::string_view code, std::string_view texts) {
        Write({{fmt::format("BalanceData/Localization/{}.yaml", code),
                fmt::format("is: LanguageDescription\n{}", texts)}});
    }

    /// The mistakes of the check, without the file names' common start.
    std::vector<std::string> Check() {
        std::vector<std::string> messages = Pack(packOptions);
        for (std::string& message : messages) {
            if (message.starts_with(Tables)) message.erase(0, Tables.size());
        }
        return messages;
    }

    TextCheckOptions options{.languages = {"en", "fr", "de"}, .code = {workFolder.path() / "src"}};
};

TEST_F(TextCheckTest, EachTableHasEveryEnglishTextWithItsTokensAndNoOther) {
    WriteTable("en", "Greeting: Hello\nReward: \"You win %amount% coins, %name%!\"\nSale: 50\\% off");
    // "%amonut%" stands in the place of "%amount%" and gives one message, not one for a missing
    // token and one for a surplus token. "\%" is a plain percent sign, while the bare % in "50%
    // de" opens a token that never closes.
    WriteTable("fr", "Reward: Vous gagnez %amonut% pièces, %name% !\nSale: 50% de remise\nGreting: Salut");
    WriteTable("de", "Greeting: Hallo %name%\nReward: Du gewinnst Münzen!\nSale: 50\\% Rabatt");
    EXPECT_THAT(
        Check(),
        ElementsAre("de.yaml:2: \"Greeting\" has %name%, which line 2 of the English table lacks",
                    "de.yaml:3: \"Reward\" lacks %amount%, %name%, which line 3 of the English table has",
                    "fr.yaml:1: there is no text for \"Greeting\", as line 2 of the English table has",
                    "fr.yaml:2: \"Reward\" has %amonut% where line 3 of the English table has %amount%",
                    "fr.yaml:3: \"Sale\" has an unpaired %, which line 4 of the English table lacks",
                    AllOf(StartsWith("fr.yaml:4: \"Greting\" is not in the English table"),
                          HasSubstr("did you mean \"Greeting\"?"))));

    // Those that come after the last text of a table are placed after it, all of them in one run.
    WriteTable("fr", "Greeting: Bonjour");
    // The tokens may come in another order than in English.
    WriteTable("de", "Greeting: Hallo\nReward: \"%name%, du gewinnst %amount% Münzen!\"\nSale: 50\\% Rabatt");
    EXPECT_THAT(Check(),
                ElementsAre("fr.yaml:2: there is no text for \"Reward\" after \"Greeting\", as line 3 of "
                            "the English table has",
                            "fr.yaml:2: there is no text for \"Sale\" after \"Greeting\", as line 4 of "
                            "the English table has"));
}

TEST_F(TextCheckTest, EveryLanguageThatTheGameOffersHasATableAndAName) {
    options.languages.push_back("ja");
    // "Sale" is named by the code but is in none of these tables, and that brings no message.
    for (const std::string code : {"en", "fr", "de"}) WriteTable(code, "Greeting: Hi\nReward: Win");
    EXPECT_THAT(Check(),
                ElementsAre("LanguagesMeta.yaml:1: there is no name for the language \"ja\", as its "
                            "speakers write it",
                            "LanguagesMeta.yaml:1: there is no table for the language \"ja\"; expected "
                            "content/BalanceData/Localization/ja.yaml"));
}

TEST_F(TextCheckTest, AKeyIsUnusedUnlessContentNamesItOrCodePassesOrBuildsIt) {
    // Traps for a reader of source code: a comment, a raw string, a quote as a character and a
    // digit separator. Misreading the last two as the start of a string would upset what follows.
    // The x in the raw string's delimiter also keeps it from ending the outer literal.
    WriteCode(R"(
        // "InComment" is only talked about.
        constexpr std::string_view BASE_GUILD_ROLE_ID = "GuildRole";
        std::string Free() { return localization->Get("CostFree"); }
        std::string Tip(const Item& item) { return item.displayName + "Tooltip"; }
        std::string Hint(std::string_view name) { return "Hint" + std::string(name); }
        std::string Level(int n) { return fmt::format("LevelName{:02}", n + 1'000); }
        std::string Time(int n) { return fmt::format("{}s", n); }
        const char* raw = R"x(InRaw")x";
        const char quote = '"', letter = 'Q';
    )");
    Write({{"Coin.yaml", "components: {Label: {text: ItemCoins}, LocalizeText: {}}"}});
    // "ItemCoinsTooltip" counts as used because "ItemCoins" is itself a text that content shows.
    // "CountsTooltip" has the same ending but no such text behind it. "LevelName{:02}" covers
    // "LevelName07" but not the bare "LevelName", and "{}s" is not taken as a use of "Minutes".
    const std::string texts =
        "Greeting: a\nReward: b\nItemCoins: c\n"
        "CostFree: d\nItemCoinsTooltip: e\nGuildRoleLeader: f\nHintRocket: g\nLevelName07: h\n"
        "InComment: i\nInRaw: j\nSpare: k\nCountsTooltip: l\nMinutes: m\nLevelName: n";
    for (const std::string code : {"en", "fr", "de"}) WriteTable(code, texts);

    std::vector<std::string> unused;
    for (const std::string& message : Check()) {
        // The other tables hold the same keys, but an unused one is reported once, against the
        // English table.
        EXPECT_THAT(message, AllOf(StartsWith("en.yaml:"), HasSubstr("remove it from every table")));
        // Cuts the message down to start at its first quote, which opens the key.
        unused.push_back(message.substr(message.find('"')));
    }
    EXPECT_THAT(unused, UnorderedElementsAre(StartsWith("\"CountsTooltip\""), StartsWith("\"InComment\""),
                                             StartsWith("\"InRaw\""), StartsWith("\"LevelName\""),
                                             StartsWith("\"Minutes\""), StartsWith("\"Spare\"")));

    // With no code to search, an unused key cannot be told from one that code shows, so even
    // "Spare" passes.
    options.code.clear();
    EXPECT_THAT(Check(), IsEmpty());
}

} // namespace
