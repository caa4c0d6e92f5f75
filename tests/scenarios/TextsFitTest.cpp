#include <ranges>
#include <span>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/RegisterTypes.h"
#include "foundation/json/Json.h"
#include "foundation/localization/LocalizationConstants.h"
#include "host/graphics/text/TextBlock.h"
#include "host/scene/Component.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;

namespace {

/// The screens and overlays of a new player's first minutes, each reached as a player would; the texts are
/// looked at after every step.
constexpr std::string_view Tour = R"(
    wait 0.2            # loading
    until MainMenu
    wait 2              # home
    tap Tasks
    wait 1              # tasks
    tap Buy
    wait 1              # not enough stars
    tap Close
    wait 1
    tap Close
    wait 1
    tap MapTab
    wait 1              # map
    tap LanternPier
    wait 1              # preview
    tap Close
    wait 1
    tap HomeTab
    wait 1
    tap Coins
    wait 1              # a tooltip
    back
    wait 1              # leaving the game
    tap Close
    wait 1
    tap Play
    wait 1              # boosters
    tap Continue
    until turn
    wait 1              # a level, and Marlo's welcome
    tap 0.5 0.5
    wait 2              # his next line
    tutorial
    wait 1
    tap Bomb
    wait 1              # a booster's instructions
    tap Bomb
    wait 1
    tap Quit
    wait 1              # leaving the level
    tap Close
    wait 1
    autoplay
    wait 3              # level complete
)";

/// The commands of a script, without comments and blank lines.
std::vector<std::string> StepsOf(std::string_view script) {
    std::vector<std::string> steps;
    while (!script.empty()) {
        const std::size_t newline = std::min(script.find('\n'), script.size());
        std::string_view step = script.substr(0, newline);
        script.remove_prefix(std::min(newline + 1, script.size()));
        step = step.substr(0, step.find('#'));
        const std::size_t begin = step.find_first_not_of(' '), end = step.find_last_not_of(' ');
        if (begin != step.npos) steps.emplace_back(step.substr(begin, end + 1 - begin));
    }
    return steps;
}

struct Screen {
    std::string_view language;
    Vec2i size;

    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << screen.language << " on " << screen.size.x << "x" << screen.size.y;
    }
};

/// The game in one language on one screen.
class TextsFit : public HostTest, public testing::WithParamInterface<Screen> {
protected:
    TextsFit()
        : HostTest(RegisterGameTypes,
                   {.screenSize = GetParam().size, .language = std::string(GetParam().language)}) {
        StartGame();
        playtest.emplace(platform, *host);
    }

    ~TextsFit() override {
        playtest.reset();
        StopHost();
    }

    /// One line for each text that leaves its box or lacks a glyph, once however often it is seen.
    void LookAtTexts(std::string_view step) {
        for (const Ref<TextBlock>& block : World::Get().FindAll<TextBlock>()) {
            const auto& component = dynamic_cast<const Component&>(*block);
            if (block->text().empty() || !component.isActiveAndEnabled()) continue;
            const TextLayout& layout = block->layout();
            if (!layout.overflows() && !layout.hasMissingGlyph()) continue;
            faults.insert(fmt::format("{}: \"{}\"{}{} (after \"{}\")", component.object().path(),
                                      block->text(), layout.overflows() ? " overflows" : "",
                                      layout.hasMissingGlyph() ? " lacks a glyph" : "", step));
        }
    }

    std::optional<Playtest> playtest;
    std::set<std::string> faults;
};

/// For what looks alike on every screen: titles stand in boxes of one width, and lists in one column.
class TextsFitOnTheNarrowestScreen : public TextsFit {};

TEST_P(TextsFit, EveryTextOfTheFirstScreensFitsItsBoxWithEveryGlyph) {
    for (const std::string& step : StepsOf(Tour)) {
        JsonObject answer = RunCommand(*playtest, step);
        ASSERT_EQ(answer["ok"], JsonValue(true)) << step << ": " << Json::Serialize(std::move(answer));
        LookAtTexts(step);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Each level's name stands on the level's header, its narrowest place.
TEST_P(TextsFitOnTheNarrowestScreen, EveryLevelsNameFitsItsTitles) {
    ASSERT_EQ(RunCommand(*playtest, "until MainMenu")["ok"], JsonValue(true));
    for (int level = 1; RunCommand(*playtest, fmt::format("level {}", level))["ok"] == JsonValue(true);
         ++level) {
        RunCommand(*playtest, "wait 1");
        LookAtTexts(fmt::format("level {}", level));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The tasks that are open after each win, the rewards and the areas that follow, and the end of the pack.
TEST_P(TextsFitOnTheNarrowestScreen, EveryTextOfACampaignFits) {
    ASSERT_EQ(RunCommand(*playtest, "until MainMenu")["ok"], JsonValue(true));
    while (RunCommand(*playtest, "campaign 1")["levels"] == JsonValue(1)) {
        for (const std::string_view step : {"tap Tasks", "wait 0.5", "tap Close", "wait 0.5"}) {
            RunCommand(*playtest, step);
            LookAtTexts(step);
        }
    }
    for (const std::string_view step :
         {"tap MapTab", "wait 1", "tap HomeTab", "wait 1", "tap Play", "wait 1"}) {
        ASSERT_EQ(RunCommand(*playtest, step)["ok"], JsonValue(true)) << step;
        LookAtTexts(step);
    }
    EXPECT_TRUE(Sight::IsPresent("MoreLevelsOverlay"));
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// The narrowest canvas first, then the widest.
constexpr Vec2i Sizes[] = {{1080, 1920}, {1536, 2048}};

std::vector<Screen> Screens(std::span<const Vec2i> sizes) {
    std::vector<Screen> screens;
    for (const LanguageIsoCode& language : LocalizationConstants::languageIsoCodes) {
        for (const Vec2i size : sizes) screens.push_back({language.code, size});
    }
    return screens;
}

std::string NameOf(const testing::TestParamInfo<Screen>& info) {
    std::string name = fmt::format("{}_{}x{}", info.param.language, info.param.size.x, info.param.size.y);
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(Screens(Sizes)), NameOf);
INSTANTIATE_TEST_SUITE_P(Languages, TextsFitOnTheNarrowestScreen,
                         testing::ValuesIn(Screens(std::span(Sizes).first(1))), NameOf);

} // namespace
