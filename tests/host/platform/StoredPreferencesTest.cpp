/*
 * Writes preferences, restarts the host and checks what comes back, including after damage to the
 * file or a failed write. The Files object belongs to the platform and is used across restarts, so
 * a test can change the file between two runs.
 */
#include "host/platform/StoredPreferences.h"
#include "support/HostTest.h"

namespace {

class StoredPreferencesTest : public HostTest {
protected:
    Preferences& preferences() const { return *platform.preferences; }

    Files& files = *platform.files;
    const Files::Path path = files.dataFolder() / StoredPreferences::FileName;
};

} // namespace

TEST_F(StoredPreferencesTest, AnyKeyAndValueOutlastTheRun) {
    // The length is given because the text holds a null byte. Its start looks like a stored entry,
    // which a reader that searched for separators would mistake for one.
    const std::string odd("3:a i1\n\0\xff", 9);
    preferences().SetString(odd, odd);
    preferences().SetString("", "");
    preferences().SetString("Number", "was a text");
    preferences().SetInt("Gone", 1);
    RunFrames();
    preferences().SetInt("Number", std::numeric_limits<int>::min());
    preferences().Delete("Gone");
    RestartHost();

    EXPECT_EQ(preferences().GetString(odd), odd);
    EXPECT_EQ(preferences().GetString(""), "");
    EXPECT_EQ(preferences().GetInt("Number"), std::numeric_limits<int>::min());
    EXPECT_EQ(preferences().GetString("Number"), std::nullopt);
    EXPECT_FALSE(preferences().Has("Gone"));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(StoredPreferencesTest, ADamagedFileGivesDefaultsAndAWarning) {
    preferences().SetInt("Quality", 2);
    preferences().SetString("Language", "fr");
    // The host is stopped first, so that the file holds both values when it is read.
    StopHost();
    const Bytes sound = files.Read(path);
    Bytes flipped = sound;
    flipped[flipped.size() - 2] ^= 1;

    // An empty file, a cut one, a single changed bit and foreign content must all lose both values
    // together, with one warning each.
    for (const Bytes& damaged : {Bytes(), sound.substr(0, sound.find("7:Quality")), flipped, Bytes("{}")}) {
        files.Write(path, damaged);
        RestartHost();
        EXPECT_FALSE(preferences().Has("Quality") || preferences().Has("Language")) << damaged;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << damaged;
    }
}

TEST_F(StoredPreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgainAfterAWhileOrAtTheQuit) {
    const auto failToWrite = [&](int value) {
        files.Remove(path);
        // A file written inside the path turns the path into a folder, so saving there fails.
        files.Write(path / "in the way", "");
        preferences().SetInt("Value", value);
        RunFor(StoredPreferences::RetrySeconds + 1);
        EXPECT_EQ(log.TakeErrors().size(), 1u);
        files.Remove(path);
    };

    failToWrite(1);
    // The wait of RetrySeconds + 1 already took in one silent retry, so one second later the next
    // is not yet due.
    RunFor(1);
    EXPECT_FALSE(files.Exists(path));
    RunFor(StoredPreferences::RetrySeconds);
    EXPECT_TRUE(files.Exists(path));

    failToWrite(2);
    RestartHost();
    EXPECT_EQ(preferences().GetInt("Value"), 2);
}
