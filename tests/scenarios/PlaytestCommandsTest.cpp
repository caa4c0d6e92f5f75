/*
 * Sends single command lines and one short script to the playtest tool's commands, against a small
 * menu, and compares the JSON answers and what they bring about. The fixture loads the menu and
 * notes the name of each button that clicks, so a test can tell a command that was accepted from
 * one that reached a button. It is built anew for each test, so no clicks carry over.
 */
#include <sstream>

#include "foundation/json/Json.h"
#include "host/Application.h"
#include "host/core/FrameTime.h"
#include "host/ui/controls/Button.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/HostTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Cover comes after Covered and HalfCovered and lies over them. With centred pivots it reaches x =
// 350, while HalfCovered spans 220 to 420: its middle, 320, is hidden and only a strip on its
// right can be hit. Masked stands 300 from the middle of a mask 100 wide, so nothing of it shows.
constexpr std::string_view Menu = R"(
objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Covered, template: Key, position: [0, 600]}
      - {name: HalfCovered, template: Key, position: [320, 600]}
      - name: Cover
        position: [0, 600]
        components: {RectTransform: {size: [700, 300]}, Image: {}}
      - {name: Play, template: Key, position: [-270, -480]}
      - {name: Disabled, template: Key, components: {Button: {interactable: false}}}
      - {name: Inactive, template: Key, active: false}
      - {name: OffScreen, template: Key, position: [2000, 0]}
      - {name: Plain, components: {Label: {text: Héllo, takesHits: false}}}
      - {name: Faded, components: {CanvasGroup: {alpha: 0}, Label: {text: Faded, takesHits: false}}}
      - name: List
        position: [0, -800]
        components: {RectTransform: {size: 100}, Mask: {}}
        children:
          - {name: Masked, template: Key, position: [300, 0], children: [{name: Text, components: {Label: {text: Masked}}}]}
)";

class PlaytestCommands : public HostTest {
protected:
    PlaytestCommands() {
        // The template has to exist before the scene that names it is loaded.
        content.Add("Key", "components: {RectTransform: {size: 200}, Image: {}, Button: {}}");
        const Ref<Scene> scene = LoadScene("Menu", Menu);
        for (const Ref<Button>& button : scene->FindAll<Button>())
            button->onClick.Subscribe(button, [this, button] { clicked.push_back(button->object().name()); });
        RunFrames();
    }

    std::string Answer(std::string_view line) {
        return Corvantine::JsonText::Json::Serialize(RunCommand(playtest, line));
    }

    static constexpr std::string_view Ok = R"({"ok":true})";
    Playtest playtest{platform, *host};
    std::vector<std::string> clicked;
};

} // namespace

TEST_F(PlaytestCommands, StateListsOnlyWhatAPlayerCanReachOrRead) {
    EXPECT_EQ(
        Answer("state"),
        R"({"ok":true,"scene":"Menu","views":[],"buttons":["HalfCovered","Play"],"texts":["H\u00e9llo"]})");
}

TEST_F(PlaytestCommands, ATapDoesWhatAFingerWould) {
    for (const char* const line : {"tap Covered", "tap Disabled", "tap HalfCovered", "tap Canvas/Play",
                                   "tap 0.25 0.25", "tap 0.25 0.75", "pause", "tap Play", "resume"})
        EXPECT_EQ(Answer(line), Ok) << line;
    // Seven taps were answered with ok, but only three clicked: a tap on a covered or disabled
    // button still counts as done, just as a finger may touch the screen in vain.
    EXPECT_THAT(clicked, ElementsAre("HalfCovered", "Play", "Play"));
}

TEST_F(PlaytestCommands, WaitingMovesBothClocksAndTheClockCommandOnlyTheDevices) {
    const UtcTime start = platform.clock->NowUtc();
    std::istringstream script(
        "# A comment\n\nwait 2 # and another\nclock -3600\nuntil Menu\nuntil Button\nuntil Play");
    std::ostringstream answers;

    EXPECT_TRUE(RunScript(playtest, script, answers));
    // The comment line and the blank one give no answer, which leaves five commands.
    EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 5);
    EXPECT_EQ(FrameTime::Get().frameCount(), 121);
    // The wait takes the device's clock 2 seconds on and the clock command takes it 3600 back, so
    // it ends 3598 seconds behind its start.
    EXPECT_EQ(platform.clock->NowUtc() - start, std::chrono::seconds(2 - 3600));
}

TEST_F(PlaytestCommands, WhatCannotBeDoneIsAnsweredWithAnError) {
    // Arguments must be complete, finite, in range and without extra words, and a name must match
    // as a whole: "lay" does not find Play. Unlike a covered button, one off the screen cannot be
    // tapped at all.
    for (const char* const line :
         {"", "jump", "wait", "wait 1 2", "wait -1", "wait nan", "wait 1s", "clock 1e300", "tap 0.5 2",
          "tap lay", "tap Inactive", "tap OffScreen", "until Inactive", "back now"})
        EXPECT_THAT(Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;

    // This comes last, because after quitting the host takes no more commands.
    Application::Get().Quit();
    EXPECT_THAT(Answer("wait 1"), HasSubstr("has quit"));
}
