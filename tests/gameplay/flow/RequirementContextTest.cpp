/*
 * Asks one requirement context the same questions before and after level 1 is completed, and
 * expects the answers to change with the game. Completion, the active level and the open views are
 * all judged through the user and the locator that the context was given.
 */
#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "gameplay/flow/SceneFlowTest.h"
#include "player/progress/LevelPackItem.h"
#include "player/validation/IValidationService.h"
#include "player/validation/LevelCommands.h"

namespace {

class RequirementContextTest : public SceneFlowTest {
protected:
    const LevelPackItemDescription& pack() const {
        return *locator().GetService<IDescriptionDatabase>()->FindDescription<LevelPackItemDescription>();
    }
    // Numbers start at 1, so Level(1) is levels.at(0).
    const BaseLevelDescription& Level(int number) const { return *pack().levels.at(number - 1); }
    QuernstoneRequirementContext Context() const { return {user(), locator()}; }
};

// The context answers from the game as it stands when it is asked, not as it stood when it was made.
TEST_F(RequirementContextTest, ItAnswersFromTheRecordTheNextLevelAndTheOpenViews) {
    const QuernstoneRequirementContext context = Context();
    EXPECT_FALSE(context.HasCompletedLevel(Level(1)));
    EXPECT_TRUE(context.IsLevelActive(Level(1)));
    EXPECT_FALSE(context.IsLevelActive(Level(2)));
    EXPECT_TRUE(context.IsViewActive(AssetReference<Template>("Prefabs/Home/HomeView")));
    EXPECT_FALSE(context.IsViewActive(AssetReference<Template>("Prefabs/Gameplay/LevelCompleteOverlay")));

    locator().GetService<IValidationService>()->GetCommand<CompleteLevelValidationCommand>()->Run(Level(1));
    // The controller is cleared after the command and before the questions, so that its level is
    // worked out again from the new record.
    levels().Clear();
    EXPECT_TRUE(context.HasCompletedLevel(Level(1)));
    EXPECT_FALSE(context.HasCompletedLevel(Level(2)));
    EXPECT_TRUE(context.IsLevelActive(Level(2)));
}

} // namespace
