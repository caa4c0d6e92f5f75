/*
 * Saves and loads a record through a pair of stores, one on a primary file and one on a backup,
 * and compares both the loaded record and the raw bytes on disk. The fixture's helpers start a
 * task, run frames and then take its result, so a failed save or load reaches the test as an
 * exception. Some tests drop the task on purpose to show what happens when nobody waits for it.
 * The last one sends randomly damaged text through the primary store alone.
 */
#include <fstream>

#include "foundation/saves/BackupHandlerGameDataStore.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/LocalDataStorage.h"
#include "foundation/saves/NodeGameDataStore.h"
#include "foundation/saves/SampleNodes.h"
#include "support/FullDisk.h"
#include "support/HostTest.h"
#include "support/Mutation.h"

namespace SampleSave {
namespace {

using namespace Corvantine::Serialization;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class GameDataStoreTest : public HostTest {
protected:
    GameDataStoreTest() : HostTest(RegisterTypes) {}

    // The predicate decides whether a loaded record counts as usable. Text such as {} reads
    // without error but leaves items unset, and it is this check that turns such a record down.
    std::shared_ptr<IGameDataStore<Record>> StoreAt(const Files::Path& path) {
        return std::make_shared<NodeGameDataStore<Record>>(
            std::make_shared<LocalDataStorage>(path), serializer,
            [](const Record& record) { return record.items.has_value(); });
    }

    /// A new one each time, so that every test also shows that the work outlives its store.
    BackupHandlerGameDataStore<Record> Store() { return {StoreAt(primary), StoreAt(backup)}; }

    template <class T>
    T Finish(const Task<T>& task) {
        // The frames come first because the work needs them to finish; the result is taken only
        // afterwards.
        RunFrames();
        return task.TakeResult();
    }

    std::shared_ptr<Record> Load() {
        const auto load = Store().LoadGameAsync();
        return Finish(load);
    }

    void Save(std::string name, int stageCount = 2) {
        const auto save = Store().SaveGameAsync(MakeRecord(std::move(name), stageCount));
        Finish(save);
    }

    Files& files = *platform.files;
    const Files::Path primary = files.dataFolder() / "save";
    const Files::Path backup = files.dataFolder() / "save_backup";
    std::shared_ptr<INodeSerializer<std::string>> serializer =
        Json::JsonNodeSerializer::CreateStandard("Game");
};

TEST_F(GameDataStoreTest, SavesGoToThePrimaryAndTheBackupIsWhatLastLoaded) {
    EXPECT_THROW(Load(), IOException);
    // The longer save comes first so that the shorter one would leave a tail behind if it were
    // written over the old bytes; the exact comparison below would show that.
    Save("long", 50);
    Save("first");
    // The file holds a UTF-8 byte order mark and then the serializer's text. The 2 has to match
    // the default stage count of Save.
    const std::string first = "\xEF\xBB\xBF" + serializer->Serialize(MakeRecord("first", 2));
    EXPECT_EQ(files.Read(primary), first);
    EXPECT_FALSE(files.Exists(backup));

    // Loading is what fills the backup: there was none after two saves, and it keeps "first" when
    // the primary moves on to "second".
    EXPECT_EQ(Load()->name, "first");
    Save("second");
    EXPECT_EQ(files.Read(backup), first);
}

TEST_F(GameDataStoreTest, AnUnusablePrimaryGivesTheBackupAndNeitherFileChanges) {
    Save("good");
    const std::string good = files.Read(primary);
    // Leaves no primary at all for the first load, before the loop tries primaries that exist but
    // cannot be used.
    files.Rename(primary, backup);
    EXPECT_EQ(Load()->name, "good");

    // The texts fail in different ways: nothing to read, null, no items, an array for an object, a
    // missing last brace, a kind that is not a Record, and an item without a kind where a bare
    // Holding cannot be created.
    for (const std::string& bad :
         std::vector<std::string>{"", "null", "{}", "[]", good.substr(0, good.size() - 1),
                                  R"({"_t":"Template","items":[]})", R"({"items":[{}]})"}) {
        files.Write(primary, bad);
        EXPECT_EQ(Load()->name, "good") << bad;
        EXPECT_EQ(files.Read(primary), bad);
        EXPECT_EQ(files.Read(backup), good);
    }
    // With both files unusable the load reports bad data, not the IOException that two absent
    // files give.
    files.Write(backup, "{");
    EXPECT_THROW(Load(), InvalidOperationException);
}

TEST_F(GameDataStoreTest, AFullDiskFailsASaveAndKeepsTheOldOneButDoesNotFailALoad) {
    Save("old");
    std::shared_ptr<Record> loaded;
    {
        const FullDisk fullDisk;
        EXPECT_THROW(Save("new"), IOException);
        // The load itself succeeds, but refreshing the backup needs room on the disk. That failure
        // is logged, which accounts for the single error expected below.
        loaded = Load();
    }
    EXPECT_EQ(loaded->name, "old");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Backup save")));
    Save("new");
    EXPECT_EQ(Load()->name, "new");
}

TEST_F(GameDataStoreTest, QuittingFinishesASaveOfTheRecordAsItWasWhenAskedFor) {
    const auto record = MakeRecord("asked for", 2);
    // The task is dropped and no frame runs before the name changes, so the text must hold the
    // record as it was at the call, and stopping the host must complete the write.
    Store().SaveGameAsync(record);
    record->name = "changed since";
    StopHost();
    EXPECT_THAT(files.Read(primary), HasSubstr("asked for"));
}

TEST_F(GameDataStoreTest, FilesThatAreSetAsideSurviveAFreshRecordAndEachOther) {
    files.Write(primary, "first");
    files.Write(backup, "spare");
    // Not waited for. The save that follows must still come after the move, or "fresh" would
    // replace "first" before it was set aside.
    Store().SetAsideAsync();
    Save("fresh");
    Finish(Store().SetAsideAsync());

    EXPECT_EQ(files.Read(files.dataFolder() / "save.unreadable-1"), "first");
    EXPECT_EQ(files.Read(files.dataFolder() / "save_backup.unreadable-1"), "spare");
    EXPECT_THAT(files.Read(files.dataFolder() / "save.unreadable-2"), HasSubstr("fresh"));
    // Two files moved the first time and one the second, since a save alone makes no backup: three
    // warnings.
    EXPECT_THAT(log.TakeWarnings(), SizeIs(3));
}

TEST_F(GameDataStoreTest, ADamagedFileFailsToLoadOrGivesARecordThatCanBeSavedAndLoadedAgain) {
    Save("sample");
    const std::string sample = files.Read(primary);
    // Without a backup behind it, a text that cannot be read shows up as a failure.
    const auto store = StoreAt(primary);
    RandomGenerator random(3);
    int usable = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string damaged = Mutate(
            sample, R"({ } [ ] , " \u - e99 99999 null {} "_t":"Holding" "_t":"Voyage" "_t":"Template")",
            random);
        // A plain new file, as replacing one would wait for the disk each time.
        std::filesystem::remove(primary);
        std::ofstream(primary, std::ios::binary) << damaged;
        std::shared_ptr<Record> record;
        // InvalidOperationException is the one accepted failure; another type escapes the loop and
        // fails the test.
        try {
            record = Finish(store->LoadGameAsync());
        } catch (const InvalidOperationException&) {
            continue;
        }
        ASSERT_NO_THROW(serializer->Deserialize<Record>(serializer->Serialize(record))) << damaged;
        ++usable;
    }
    // Guards against a run in which nearly every text is rejected and the round trip above is
    // hardly tried.
    EXPECT_GT(usable, 100);
}

} // namespace
} // namespace SampleSave
