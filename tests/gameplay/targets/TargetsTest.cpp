/*
 * Checks level targets from three sides: the count of a single target, the manager that finds
 * targets by block kind and says whether all are met, and the display of one target's progress.
 * Targets are built by hand from a kind and an amount, and Collect() is called directly, so no
 * board is played.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/targets/LevelTarget.h"
#include "gameplay/targets/LevelTargetDisplay.h"
#include "gameplay/targets/LevelTargetsManager.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"

using Targets = GameplayTest;

TEST_F(Targets, ACountStopsAtItsAmountAndRaisesNothingPastIt) {
    LevelTarget target({.blockDescription = &Kind("Crate"), .amount = 2});
    int changes = 0;
    target.Changed.Subscribe(&target, [&changes](const LevelTarget&) { ++changes; });
    // Four hits on an amount of 2: the first two raise the count and fire Changed, the last two
    // must do neither, so both numbers end at 2.
    for (int hit = 0; hit < 4; ++hit) target.Collect();
    EXPECT_EQ(target.collected(), 2);
    EXPECT_TRUE(target.isComplete());
    EXPECT_EQ(changes, 2);
}

TEST_F(Targets, ALevelWithoutTargetsIsNeverWonAndTheFirstOfTwoForAKindCounts) {
    LevelTargetsManager none;
    EXPECT_FALSE(none.AllTargetsCompleted());

    LevelDescription level;
    level.targets = {{.blockDescription = &Kind("Crate"), .amount = 1},
                     {.blockDescription = &Kind("Crate"), .amount = 1},
                     {.blockDescription = &Kind("Jelly"), .amount = 1}};
    LevelTargetsManager manager;
    manager.CreateTargets(level);
    ASSERT_EQ(manager.targets().size(), 3u);
    EXPECT_EQ(manager.GetTarget(Kind("Crate")), manager.targets()[0].get());
    EXPECT_EQ(manager.GetTarget(Kind("Toaster")), nullptr);
    // Both crate hits land on the first crate target, the one GetTarget returns. With the jelly
    // hit, targets 0 and 2 are met while target 1 stays at 0 of 1.
    manager.GetTarget(Kind("Crate"))->Collect();
    manager.GetTarget(Kind("Crate"))->Collect();
    manager.GetTarget(Kind("Jelly"))->Collect();
    EXPECT_FALSE(manager.AllTargetsCompleted()) << "the second crate target never counts";
}

TEST_F(Targets, TheDisplayShowsTheCountUntilTheTickTakesItsPlace) {
    const Ref<SceneObject> root = SceneObject::Create("Target");
    // Keeps the display inactive until its label and icon are assigned.
    root->SetActive(false);
    const Ref<LevelTargetDisplay> display = root->AddComponent<LevelTargetDisplay>();
    display->amountText = SceneObject::Create("Amount", root)->AddComponent<Label>();
    display->completeIcon = SceneObject::Create("Tick", root);
    root->SetActive(true);

    LevelTarget target({.blockDescription = &Kind("Crate"), .amount = 5});
    for (int hit = 0; hit < 3; ++hit) target.Collect();
    display->Init(target);
    EXPECT_EQ(display->amountText->text(), "3/5");
    EXPECT_TRUE(display->amountText->object().activeSelf());
    EXPECT_FALSE(display->completeIcon->activeSelf());

    // These hits come after Init and take the count from 3 to 5 of 5, so the display has to follow
    // the target by itself.
    target.Collect();
    target.Collect();
    EXPECT_FALSE(display->amountText->object().activeSelf());
    EXPECT_TRUE(display->completeIcon->activeSelf());
}
