/*
 * Runs the offline services on files in the data folder and checks what reaches the disk, what
 * survives a file that can't be used or written, and when a save is held back. Tests change the
 * live user, the saved record or both, let the writes finish with SettleSaves, and then look at
 * the raw file text or call Restart, which loads the same files again. The live user and the
 * record are separate copies, so a test that skips the commands has to change both sides itself.
 */
#include <sys/stat.h>

#include "player/PlayerTest.h"
#include "player/items/StackableComponent.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/ResourceCommands.h"

namespace {

using LocalUserNodeExtensions::FindItem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Saving : public PlayerTest {
protected:
    Saving() { AddStandardContent(); }
};

TEST_F(Saving, AFirstStartWritesTheNewRecordWithItsInitialItemsBeforeTheUserArrives) {
    Start();
    ASSERT_TRUE(files.Exists(primary()));
    const auto saved = LoadFromDisk();
    EXPECT_EQ(saved->userId, "PendingNobody");
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(*saved, Item("Coins")), 100);
    EXPECT_EQ(LiveCount("Lives"), 5);
    EXPECT_EQ(user().analyticsId, "PendingNobody");
    std::set<int> uids;
    // `insert` reports false for a uid already in the set, so a duplicate fails here. The set
    // outlives the restart, which lets the gems below be compared with the uids of the first
    // record too.
    for (const auto& item : *saved->items) EXPECT_TRUE(uids.insert(item->uid).second) << item->uid;

    // After a load, new saved items take uids that the record does not use.
    Restart();
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    LocalUserNodeExtensions::AddItem(record(), Item("Gem"), userService->uidPool(), 2);
    for (const ItemNode* gem : LocalUserNodeExtensions::FindItems(record(), 2002))
        EXPECT_TRUE(uids.insert(gem->uid).second) << gem->uid;
}

TEST_F(Saving, SaveFilesAreTheOwnersAlone) {
    Start();
    SettleSaves();
    Restart();
    SettleSaves();
    // `stat` fails on a path that does not exist, so the two runs above must have left a backup as
    // well as a primary file.
    for (const Files::Path& path : {primary(), backup()}) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        // The mask 077 keeps the group and other permission bits: mode 0600 gives 0 and passes,
        // while 0644 gives 044 and fails.
        EXPECT_EQ(status.st_mode & 077, 0u) << path << " is open to others";
    }
}

TEST_F(Saving, ARecordThatParsesButHoldsNothingGivesWayToTheBackup) {
    Start();
    GiveBoth("Coins", 250);
    validationService->ForceFlush();
    Restart(); // the backup now holds 250
    // Each text is whole JSON without any items: an empty object, an object with only a user id,
    // and an empty object behind a UTF-8 byte order mark.
    for (const std::string empty : {"{}", R"({"userId":"x"})", "\xEF\xBB\xBF{}"}) {
        files.Write(primary(), empty);
        Restart();
        EXPECT_EQ(LiveCount("Coins"), 250) << empty;
        EXPECT_EQ(files.Read(primary()), empty) << "nothing was saved since";
        log.TakeWarnings();
    }
}

TEST_F(Saving, UnusableFilesAreKeptBesideTheFreshRecordThatReplacesThem) {
    // The first text is JSON cut short and the second is not JSON, so neither file can supply a
    // record and the user gets the initial 100 coins.
    files.Write(primary(), "{\"items\":");
    files.Write(backup(), "not a record");
    Start();
    EXPECT_EQ(LiveCount("Coins"), 100);
    EXPECT_EQ(files.Read(files.dataFolder() / "json_save.unreadable-1"), "{\"items\":");
    EXPECT_EQ(files.Read(files.dataFolder() / "json_save_backup.unreadable-1"), "not a record");
    EXPECT_THAT(log.TakeWarnings(), Not(IsEmpty()));

    // A record that reads but names an item that no longer exists is replaced the same way.
    Stop();
    // The JSON is whole this time, and id 999 is what makes it unusable. The kept copy is numbered
    // 2, beside the earlier 1. The extra `secret` field lets the check on the warnings notice
    // record contents that end up in the log.
    files.Write(primary(), R"({"userId":"u","secret":"hunter2","items":[{"id":999,"uid":1}]})");
    Restart();
    EXPECT_FALSE(startError);
    EXPECT_EQ(LiveCount("Coins"), 100);
    EXPECT_THAT(files.Read(files.dataFolder() / "json_save.unreadable-2"), HasSubstr("999"));
    for (const auto& line : log.TakeWarnings()) EXPECT_THAT(line, Not(HasSubstr("hunter2")));
    EXPECT_EQ(LoadFromDisk()->userId, "PendingNobody");
}

TEST_F(Saving, WhenTheFirstRecordCannotBeWrittenTheCallerIsToldSo) {
    {
        const FullDisk fullDisk;
        Start();
    }
    EXPECT_EQ(startError, "Error while loading the user profile.");
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndTheNextRequestTriesAgain) {
    Start();
    GiveBoth("Coins", 7);
    validationService->Flush();
    SettleSaves();
    // GiveBoth works around the commands, so the explicit Flush and the wait are what put the 7 on
    // disk before this copy is taken.
    const std::string old = files.Read(primary());
    {
        const FullDisk fullDisk;
        ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
        SettleSaves();
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Flush")));
    EXPECT_EQ(files.Read(primary()), old);
    // The first attempt is still in the record in memory, so this request writes both attempts and
    // the reload finds 2.
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    SettleSaves();
    Restart();
    EXPECT_EQ(user().FindItem<LevelPackItem>(3001)->LevelAttemps(Level(1)), 2);
}

TEST_F(Saving, ASaveAskedForOrUnderWayAtQuitIsFinished) {
    Start();
    SettleSaves();
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1))); // its save is under way
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(2))); // and this one waits for it
    // There is no SettleSaves before this on purpose: finishing both saves is left to the
    // shutdown.
    Restart();
    EXPECT_EQ(user().FindItem<LevelPackItem>(3001)->LevelAttemps(Level(1)), 1);
    EXPECT_EQ(user().FindItem<LevelPackItem>(3001)->LevelAttemps(Level(2)), 1);
}

TEST_F(Saving, ABatchHoldsSavesBackUntilItEndsButAForcedSaveGoesOut) {
    Start();
    SettleSaves();
    const std::string before = files.Read(primary());
    validationService->StartBatch();
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    SettleSaves();
    EXPECT_EQ(files.Read(primary()), before);
    // The final `true` forces a save in the middle of the batch. It writes the record as it
    // stands, so the attempt held back until now goes to disk with it.
    Command<AddResourceItemValidationCommand>()->Run(Item<ResourceItemDescription>("Booster"), {}, {}, true);
    SettleSaves();
    EXPECT_THAT(files.Read(primary()), HasSubstr("\"attempts\":1"));

    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    SettleSaves();
    // The forced save did not end the batch: the second attempt is held back, and the file stays
    // at 1 until EndBatch.
    EXPECT_THAT(files.Read(primary()), HasSubstr("\"attempts\":1"));
    validationService->EndBatch();
    SettleSaves();
    EXPECT_THAT(files.Read(primary()), HasSubstr("\"attempts\":2"));
}

TEST_F(Saving, ACompletedTutorialSavesExactlyWhatItGaveTheLiveRecord) {
    Start();
    const auto& tutorial = descriptions.Get<TestTutorial>("Tutorials/First");
    validationService->StartBatch();
    const Rewards rewards = tutorial.CreateRewards(user());
    // Applying the rewards changes the live user, and CompleteTutorial changes the record. The
    // state item and the stars are likewise handled once for each side; leaving out either half
    // would break the comparison of the two below.
    for (const auto& reward : rewards) reward->Apply(user());
    validationService->CompleteTutorial(tutorial, rewards);
    user().FindItem<TutorialStateItem>(1102)->Add(tutorial);
    validationService->AddTutorialItem(Item("Stars"), 4);
    user().AddItem(Item("Stars"), 4);
    validationService->EndBatch();

    EXPECT_EQ(SavedCount("Coins"), 110);
    EXPECT_EQ(SavedCount("Gem"), 2);
    EXPECT_EQ(SavedCount("Stars"), 4);
    // Uids made at run time for live items are negative, so a negative one here would have come
    // from the live user and not from the record's own pool.
    for (const ItemNode* gem : LocalUserNodeExtensions::FindItems(record(), 2002)) EXPECT_GE(gem->uid, 0);
    EXPECT_EQ(LiveCanonical(), Canonical(record()));
    Restart();
    EXPECT_EQ(LiveCount("Coins"), 110);
    EXPECT_THAT(user().FindItem<TutorialStateItem>(1102)->completedIds(), ElementsAre(6001));
}

} // namespace
