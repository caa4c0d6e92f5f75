/*
 * Tests achievements from a game message to the saved record and the platform's store. Two small
 * kinds, one counting stars and one counting wins, are created from descriptions that the fixture
 * writes as content, so the tests also pass through loading and type lookup. Messages move
 * progress through a group, an item keeps it for saving, a snapshot holds it for display and a
 * store gets it as a percentage. The store here is a stub that answers when a test tells it to.
 */
#include <algorithm>

#include "host/core/TypeBuilder.h"
#include "services/ServicesTest.h"
#include "services/achievements/AchievementGroup.h"
#include "services/achievements/AchievementItem.h"
#include "services/achievements/AchievementSnapshot.h"
#include "services/achievements/RemoteAchievements.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

struct LevelWon final : IGameEventMessage {
    explicit LevelWon(int stars) : stars(stars) {}

    int stars;
};

struct AreaRestored final : IGameEventMessage {};

// The description and its achievement name each other as template arguments, so one of them must
// be declared ahead.
class StarsAchievement;
class StarsAchievementDescription final : public TypedAchievementDescription<StarsAchievement> {};

/// Counts stars, and on its own only those of levels won with three.
class StarsAchievement final : public TypedAchievement<StarsAchievementDescription, LevelWon> {
public:
    using TypedAchievement::TypedAchievement;

private:
    // This decides only whether the stars count a win on their own. The calculation below does not
    // ask again, so a group can have a one-star win counted as 1.
    bool SupportsImpl(const LevelWon& won) const override { return won.stars == 3; }
    int CalculateProgressionImpl(const LevelWon& won) const override { return won.stars; }
};

class WinsAchievement;
class WinsAchievementDescription final : public TypedAchievementDescription<WinsAchievement> {};

/// Counts each win as one.
class WinsAchievement final : public TypedAchievement<WinsAchievementDescription, LevelWon> {
public:
    using TypedAchievement::TypedAchievement;
};

/// A platform's store that answers at once, holding one percentage for every achievement.
class InstantStore final : public RemoteAchievements {
public:
    bool supportsGetProgress() const override { return supportsProgress; }
    float GetProgress(const Achievement&) const override { return storedPercent; }
    void ResetAllAchievements() override {}

    // Plays the platform's reply to a load; until a test calls it, the load stays open.
    void Answer(bool success) { OnAchievementsLoaded(success); }

    bool supportsProgress = true;
    float storedPercent = 0;
    int reports = 0;

private:
    // Reached only when ReportProgress has decided that the store needs the value, so the count
    // shows what was let through.
    void ReportProgressImpl(const Achievement&) override { ++reports; }
};

class Achievements : public ServicesTest {
protected:
    // Content names its type in "is", so both descriptions must be registered before Make loads
    // one.
    Achievements() { TypeRegistry::Get().Add<StarsAchievementDescription, WinsAchievementDescription>(); }

    /// A fresh achievement of a new description.
    std::shared_ptr<Achievement> Make(int id, int completeValue,
                                      const char* kind = "WinsAchievementDescription") {
        // The id is part of the path, and the last part of the path becomes the achievement's
        // name: id 1 gives "Goal1". Each achievement in a test therefore takes its own id.
        const std::string path = fmt::format("Achievements/Goal{}", id);
        content.Add(path, fmt::format("{{is: {}, id: {}, completeValue: {}}}", kind, id, completeValue));
        return content.Load<AchievementDescription>(path)->CreateAchievement();
    }
};

TEST_F(Achievements, ProgressStaysWithinItsGoalAndAPercentageRoundsHalvesToEven) {
    const std::shared_ptr<Achievement> achievement = Make(1, 10);
    EXPECT_EQ(typeid(*achievement), typeid(WinsAchievement));

    struct Case {
        int progress;
        int expected;
    };
    for (const Case& c : {Case{12, 10}, Case{-3, 0}, Case{7, 7}}) {
        achievement->SetProgressValue(c.progress);
        EXPECT_EQ(achievement->progressValue(), c.expected) << c.progress;
    }

    struct PercentCase {
        float percent;
        int expected;
    };
    // Of a goal of 10, 55 percent is 5.5 and goes to 6, while 45 percent is 4.5 and goes to 4, the
    // even neighbour. 250 percent would be 25 and stops at the goal.
    for (const PercentCase& c : {PercentCase{55, 6}, PercentCase{45, 4}, PercentCase{250, 10}}) {
        achievement->SetPercentCompleted(c.percent);
        EXPECT_EQ(achievement->progressValue(), c.expected) << c.percent;
    }
    achievement->SetProgressValue(6);
    EXPECT_FLOAT_EQ(achievement->percentCompleted(), 60);
    EXPECT_EQ(achievement->progress(), "6/10");
    EXPECT_EQ(achievement->description().detailText(), "Goal1_description");
    EXPECT_FALSE(achievement->canBeCollected());

    achievement->SetProgressValue(10);
    EXPECT_TRUE(achievement->canBeCollected());
    // A reward can be collected only between reaching the goal and being marked as collected.
    // Reset clears the mark along with the progress.
    achievement->SetRewardCollected(true);
    EXPECT_FALSE(achievement->canBeCollected());
    achievement->Reset();
    EXPECT_EQ(achievement->progressValue(), 0);
    EXPECT_FALSE(achievement->rewardCollected());
}

TEST_F(Achievements, AMessageThatOneMemberCountsMovesTheWholeGroup) {
    const std::shared_ptr<Achievement> stars = Make(1, 10, "StarsAchievementDescription");
    const std::shared_ptr<Achievement> wins = Make(2, 5);
    const std::shared_ptr<Achievement> done = Make(3, 1);
    done->SetProgressValue(1);
    AchievementGroup group({stars, wins, done});
    EXPECT_EQ(group.name(), "Goal1");

    // The stars count only a three-star win, but once the wins count one, every member takes it.
    stars->SetProgressValue(2);
    // The result pairs each member that moved with its progress before the message: the stars go
    // from 2 to 3 and the wins from 0 to 1. The third member is already at its goal and is left
    // out.
    EXPECT_THAT(group.TryProgress(LevelWon(1)), UnorderedElementsAre(Pair(stars, 2), Pair(wins, 0)));
    EXPECT_EQ(stars->progressValue(), 3);
    EXPECT_EQ(wins->progressValue(), 1);
    EXPECT_THAT(group.TryProgress(LevelWon(3)), UnorderedElementsAre(Pair(stars, 3), Pair(wins, 1)));
    EXPECT_EQ(stars->progressValue(), 6);

    // Nobody counts another message.
    EXPECT_FALSE(group.Supports(AreaRestored()));
    // A group answers a message it does not support with an empty result, but asking a single
    // achievement to calculate one throws, so Supports has to be asked first.
    EXPECT_THAT(group.TryProgress(AreaRestored()), IsEmpty());
    EXPECT_EQ(wins->progressValue(), 2);
    EXPECT_THROW(wins->CalculateProgression(AreaRestored()), InvalidOperationException);

    group.Reset();
    EXPECT_EQ(done->progressValue(), 0);
    // An empty group can be built, but it has no achievement to offer.
    EXPECT_THROW(AchievementGroup({}).availableAchievement(), InvalidOperationException);
}

TEST_F(Achievements, RewardsToCollectComeFirstAndCollectedOnesLast) {
    const std::shared_ptr<Achievement> collected = Make(1, 10);
    collected->SetProgressValue(10);
    collected->SetRewardCollected(true);
    const std::shared_ptr<Achievement> toCollect = Make(2, 10);
    toCollect->SetProgressValue(10);
    const std::shared_ptr<Achievement> forty = Make(3, 10);
    forty->SetProgressValue(4);
    const std::shared_ptr<Achievement> eighty = Make(4, 10);
    eighty->SetProgressValue(8);
    // Of two at one percentage, the lower id first; of two collected, the higher.
    const std::shared_ptr<Achievement> alsoForty = Make(5, 5);
    // 2 of 5 is the same 40 percent as 4 of 10, so the order goes by percentage and not by the
    // bare count.
    alsoForty->SetProgressValue(2);
    const std::shared_ptr<Achievement> alsoCollected = Make(6, 5);
    alsoCollected->SetProgressValue(5);
    alsoCollected->SetRewardCollected(true);

    std::vector list{collected, alsoCollected, forty, alsoForty, eighty, toCollect};
    std::ranges::sort(list, [](const auto& a, const auto& b) {
        return AchievementCompareUtils::CompareAchievements(*a, *b) < 0;
    });
    EXPECT_THAT(list, ElementsAre(toCollect, eighty, forty, alsoForty, alsoCollected, collected));

    // The second group holds a reward ready to collect and still comes later, so such a member
    // does not by itself put its group first.
    EXPECT_LT(AchievementCompareUtils::CompareGroups(AchievementGroup({eighty, collected}),
                                                     AchievementGroup({forty, toCollect})),
              0);
}

TEST_F(Achievements, TheRecordKeepsEachAchievementOnceAndApartFromTheLiveItem) {
    content.Add("Items/Achievements", "{is: AchievementItemDescription, id: 1020}");
    const auto& itemDescription = *content.Load<AchievementItemDescription>("Items/Achievements");
    const std::shared_ptr<Achievement> wins = Make(1, 10);
    const std::shared_ptr<Achievement> stars = Make(2, 20, "StarsAchievementDescription");
    wins->SetProgressValue(4);

    AchievementItemNode record;
    AchievementNode& created = AchievementItemNodeExtensions::FindOrCreateAchievementNode(record, *wins);
    EXPECT_EQ(created.progress, 4);
    // The same address shows that the second call found the node and added no other.
    EXPECT_EQ(&AchievementItemNodeExtensions::FindOrCreateAchievementNode(record, *wins), &created);
    AchievementItemNodeExtensions::FindOrCreateAchievementNode(record, *stars).collected = true;
    ASSERT_EQ(record.achievements->size(), 2u);
    // Beyond the goal of 10 on purpose: the item passes the number on as it is, and the
    // achievement clamps it when it reads it.
    record.achievements->at(0)->progress = 99;

    AchievementItem item(itemDescription);
    item.ReadItemNode(record);
    wins->ReadSaveData(item.GetProgress(wins->description()));
    EXPECT_EQ(wins->progressValue(), 10) << "Clamped to the goal";
    EXPECT_FALSE(wins->rewardCollected());
    stars->ReadSaveData(item.GetProgress(stars->description()));
    EXPECT_TRUE(stars->rewardCollected());
    // Null stands for no saved data and leaves the achievement as it was, so the collected mark
    // stays.
    stars->ReadSaveData(nullptr);
    EXPECT_TRUE(stars->rewardCollected());

    // What the item wrote is the record's own: a later change to the item does not reach it.
    const std::shared_ptr<ItemNode> written = item.WriteItemNode();
    item.progress.at(1)->progress = 1;
    const auto& saved = dynamic_cast<const AchievementItemNode&>(*written);
    ASSERT_EQ(saved.achievements->size(), 2u);
    // Still 99, because the clamping happened in the achievement and not in the item; the
    // achievement's own data, below, says 10.
    EXPECT_EQ(saved.achievements->at(0)->progress, 99);
    EXPECT_EQ(wins->WriteProgressData()->progress, 10);

    // A second node for id 1. The item refuses such a record with an exception and does not choose
    // between the two.
    record.achievements->push_back(wins->WriteSaveData());
    EXPECT_THROW(item.ReadItemNode(record), ArgumentException);
}

TEST_F(Achievements, ASnapshotHoldsTheProgressOfItsLastRefresh) {
    const std::shared_ptr<Achievement> wins = Make(1, 4);
    wins->SetProgressValue(1);
    AchievementSnapshot snapshot(*wins);
    // The snapshot has copied its values, so this change stays unseen until Refresh.
    wins->SetProgressValue(4);
    EXPECT_EQ(snapshot.progress(), "1/4");
    EXPECT_FALSE(snapshot.isCompleted());
    EXPECT_EQ(snapshot.detailText(), "Goal1_description");

    snapshot.Refresh(*wins);
    EXPECT_EQ(snapshot.progressValue(), 4);
    EXPECT_FLOAT_EQ(snapshot.percentCompleted(), 100);
    EXPECT_TRUE(snapshot.isCompleted());
}

TEST_F(Achievements, AStoreLeavesOutOnlyAPercentageJustAboveItsOwn) {
    const std::shared_ptr<Achievement> wins = Make(1, 1'000'000);
    wins->SetProgressValue(500'000);
    struct Case {
        bool supportsProgress;
        float stored;
        bool isReported;
    };
    // The achievement stands at 50 percent. It is held back only where the store has a value about
    // 0.00001 below that; an equal, a clearly lower and a higher one are all reported. A store
    // that cannot tell its progress gets the report whatever its number.
    for (const Case& c : {Case{true, 50, true}, Case{true, 49.99999f, false}, Case{true, 40, true},
                          Case{true, 60, true}, Case{false, 49.99999f, true}}) {
        // A new store for each case, so the count of reports starts at zero.
        InstantStore store;
        store.supportsProgress = c.supportsProgress;
        store.storedPercent = c.stored;
        store.ReportProgress(*wins);
        EXPECT_EQ(store.reports, c.isReported ? 1 : 0) << c.stored << (c.supportsProgress ? "" : " unasked");
    }
}

TEST_F(Achievements, AStoreIsReadyFromASuccessfulLoadUntilTheNext) {
    InstantStore store;
    std::vector<bool> heard;
    store.achievementsLoaded.Subscribe(&store, [&](bool success, IRemoteAchievements& from) {
        EXPECT_EQ(&from, &store);
        heard.push_back(success);
    });

    store.LoadAchievements("Skipper");
    EXPECT_EQ(store.userId(), "Skipper");
    store.Answer(false);
    EXPECT_FALSE(store.ready());
    store.Answer(true);
    EXPECT_TRUE(store.ready());
    // A new load takes the readiness away at once, before any answer. It tells the subscribers
    // nothing, so they have heard only the two answers.
    store.LoadAchievements("Mate");
    EXPECT_FALSE(store.ready());
    EXPECT_THAT(heard, ElementsAre(false, true));
}

} // namespace
