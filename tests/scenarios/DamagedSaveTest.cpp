#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "host/platform/Files.h"
#include "scenarios/PlayedGame.h"
#include "support/FullDisk.h"

namespace {

using testing::AnyOf;

constexpr int LevelsPlayed = 3;

/// The damaged bytes, or none for a file that has gone.
using Damage = std::optional<std::string> (*)(std::string);

std::optional<std::string> Missing(std::string) {
    return std::nullopt;
}
std::optional<std::string> Emptied(std::string) {
    return "";
}
std::optional<std::string> CutShort(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}
std::optional<std::string> BitFlipped(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x10;
    return bytes;
}
std::optional<std::string> OtherJson(std::string) {
    return R"({"levels":[1,2,3],"owner":"someone else"})";
}

struct Case {
    const char* file;
    const char* damageName;
    Damage damage;
};

/// While it lives, nothing can be written in the folder. Root may write anywhere, so a test run as root
/// becomes nobody meanwhile, to whom the owner-only files are closed altogether.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        chmod(folder_.c_str(), 0500);
        if (geteuid() == 0) {
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }
    ~ReadOnlyFolder() {
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
        chmod(folder_.c_str(), 0700);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    std::filesystem::path folder_;
};

/// A player with a few levels won, whose game has been quit and started once more, so that both the save
/// and its backup hold them.
class DamagedSave : public PlayedGame {
protected:
    DamagedSave() {
        Expect(fmt::format("campaign {}", LevelsPlayed));
        Restart();
        StopHost();
    }

    Files& files() const { return *platform.files; }
    Files::Path PathOf(const char* file) const { return files().dataFolder() / file; }

    std::string Read(const char* file) const { return files().Read(PathOf(file)); }

    void Apply(const Case& c) {
        if (const std::optional<std::string> damaged = c.damage(Read(c.file))) {
            files().Write(PathOf(c.file), *damaged);
        } else {
            files().Remove(PathOf(c.file));
        }
    }

    /// The game started again on the damaged files; what it logged is taken, since it is expected.
    JsonObject StartAgain() {
        RestartHost();
        StartGame();
        playtest.emplace(platform, *host);
        JsonObject started = Run("until MainMenu");
        JsonObject state = Run("state");
        log.TakeWarnings();
        log.TakeErrors();
        state["reachedHome"] = started["ok"];
        return state;
    }

    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files().dataFolder())) {
            if (entry.path().filename().string().find(".unreadable") != std::string::npos)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

} // namespace

// Any one file damaged in any way: the game reaches its home screen with the levels that were won, from the
// file that is whole. Only a bit-flipped record may read as another record, which the game then uses.
TEST_F(DamagedSave, AnyOneDamagedFileLeavesTheProgressOfTheOthers) {
    const std::vector<Case> cases{
        {"json_save", "missing", Missing},
        {"json_save", "empty", Emptied},
        {"json_save", "cut short", CutShort},
        {"json_save", "other JSON", OtherJson},
        {"json_save_backup", "missing", Missing},
        {"json_save_backup", "empty", Emptied},
        {"json_save_backup", "cut short", CutShort},
        {"json_save_backup", "bit-flipped", BitFlipped},
        {"json_save_backup", "other JSON", OtherJson},
        {"preferences", "missing", Missing},
        {"preferences", "empty", Emptied},
        {"preferences", "cut short", CutShort},
        {"preferences", "bit-flipped", BitFlipped},
        {"preferences", "other JSON", OtherJson},
    };
    const std::string primary = Read("json_save"), backup = Read("json_save_backup"),
                      preferences = Read("preferences");
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.file, c.damageName));
        files().Write(PathOf("json_save"), primary);
        files().Write(PathOf("json_save_backup"), backup);
        files().Write(PathOf("preferences"), preferences);
        Apply(c);

        JsonObject state = StartAgain();
        EXPECT_EQ(state["reachedHome"], JsonValue(true));
        EXPECT_EQ(state["levelsCompleted"], JsonValue(LevelsPlayed));
        EXPECT_EQ(state["items"], state["savedItems"]);
        StopHost();
    }
}

// A flipped bit in the save: the game starts, from the record as it reads or from the backup, and keeps
// whatever it could not read.
TEST_F(DamagedSave, ABitFlippedSaveStillStarts) {
    const std::string primary = Read("json_save");
    for (std::size_t at = 40; at < primary.size(); at += primary.size() / 7) {
        SCOPED_TRACE(at);
        std::string damaged = primary;
        damaged[at] ^= 0x04;
        files().Write(PathOf("json_save"), damaged);
        JsonObject state = StartAgain();
        EXPECT_EQ(state["reachedHome"], JsonValue(true));
        EXPECT_EQ(state["items"], state["savedItems"]);
        StopHost();
    }
}

// Both records unreadable: the game starts afresh, with the damaged files kept beside the new one.
TEST_F(DamagedSave, BothRecordsUnreadableStartAfreshAndKeepTheDamagedFiles) {
    files().Write(PathOf("json_save"), *CutShort(Read("json_save")));
    files().Write(PathOf("json_save_backup"), *OtherJson({}));
    JsonObject state = StartAgain();
    EXPECT_EQ(state["reachedHome"], JsonValue(true));
    EXPECT_EQ(state["levelsCompleted"], JsonValue(0));
    EXPECT_EQ(SetAside().size(), 2u);
}

// The disk fills up, or the folder turns read-only, in the middle of play: the game goes on, the save on
// disk stays the last whole one, and a later run starts from it.
TEST_F(DamagedSave, AFullDiskOrAReadOnlyFolderLosesOnlyWhatCouldNotBeWritten) {
    const std::string before = Read("json_save");
    for (const char* trouble : {"full", "read-only"}) {
        SCOPED_TRACE(trouble);
        JsonObject state = StartAgain();
        ASSERT_EQ(state["reachedHome"], JsonValue(true));
        {
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (std::string_view(trouble) == "full") {
                full.emplace();
            } else {
                readOnly.emplace(files().dataFolder());
            }
            JsonObject played = Run("campaign 1");
            EXPECT_EQ(played["ok"], JsonValue(true));
        }
        log.TakeWarnings();
        log.TakeErrors();
        StopHost();
        EXPECT_GE(Read("json_save").size(), before.size());
        state = StartAgain();
        EXPECT_EQ(state["reachedHome"], JsonValue(true));
        EXPECT_THAT(state["levelsCompleted"], AnyOf(JsonValue(LevelsPlayed), JsonValue(LevelsPlayed + 1)));
        StopHost();
    }
}
