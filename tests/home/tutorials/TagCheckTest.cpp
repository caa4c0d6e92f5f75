/*
 * Packs a screen and a tutorial script written as YAML, and expects the build to report the tags
 * that the script names and the screen does not carry.
 */
#include "app/RegisterTypes.h"
#include "pack/NameCheck.h"
#include "support/PackedContentTest.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

/// The content check of a script's tag names, on content written in the test.
class TagCheckTest : public PackedContentTest {
protected:
    // The rule is added here, so Pack(packOptions) in a test runs the name check without further
    // set-up.
    TagCheckTest() : PackedContentTest(RegisterGameTypes) { packOptions.rules.push_back(CheckNames); }
};

TEST_F(TagCheckTest, ATagThatNothingCarriesFailsTheBuildWhereverAScriptNamesIt) {
    Write(
        {{"Screen.yaml", "components:\n  TrackedUITag: {tags: [Play, Tasks]}"}, {"Script.yaml", R"(components:
  CommandScriptStep:
    startCommands:
      - {is: SetUIVisibleStepCommand, tags: [Tasks, Taks]}
      - {is: ToggleLockableUIStepCommand, uiTagNames: [Play]}
      - {is: SetSortingOrderStepCommand, tagName: Ply}
children:
  - name: Prompt
    components:
      RectTransform: {}
      TutorialButtonPrompt: {pointerTransform: Prompt, targetUITag: Shop}
  - name: Spotlight
    components:
      RectTransform: {}
      TutorialSpotlight: {spotlightTransform: Spotlight, targetUITag: Play}
  - name: Press
    components:
      AutoPressButtonScriptStep: {uiTag: Pley}
  - name: Hand
    components:
      RectTransform: {}
      UITagPath: {targetTransform: Hand, endTag: Tsks}
)"}});
    // The numbers count lines from the top of Script.yaml, so a line added to the script shifts
    // those below it: Taks stands on the fourth line. Tasks and Play are on the screen and must
    // stay unreported, since the matcher accepts no extra message.
    EXPECT_THAT(Pack(packOptions),
                UnorderedElementsAre(HasSubstr("Script.yaml:4: there is no UI tag \"Taks\""),
                                     HasSubstr("Script.yaml:6: there is no UI tag \"Ply\""),
                                     HasSubstr("Script.yaml:11: there is no UI tag \"Shop\""),
                                     HasSubstr("Script.yaml:18: there is no UI tag \"Pley\""),
                                     HasSubstr("Script.yaml:22: there is no UI tag \"Tsks\"")));
}

} // namespace
