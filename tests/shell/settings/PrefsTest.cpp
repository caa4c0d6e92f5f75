/*
 * Checks the typed preferences against the raw key store beneath them, in both directions: what
 * Prefs sets is read back as plain numbers and text, and odd raw values are planted to see what
 * Prefs makes of them. Quality is followed further, into the application's settings and the
 * default worked out from the device. Several tests begin by reading keys nobody has set, so they
 * rely on starting with an empty store.
 */
#include "host/Application.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "shell/settings/Prefs.h"
#include "support/HostTest.h"

namespace {

class PrefsTest : public HostTest {
protected:
    // Goes through the current platform on each call, so the tests look at the same store that
    // Prefs writes to.
    static Preferences& Stored() { return *Platform::Get().preferences; }
};

TEST_F(PrefsTest, AQualityOutsideTheThreeLevelsReadsAsMedium) {
    EXPECT_FALSE(Prefs::HasSetGameQuality());
    EXPECT_EQ(Prefs::GetGameQuality(), GameQuality::Medium);
    // The values 0 to 2 are the three levels; -1 and 3 lie just outside on either side and read
    // like a missing value.
    for (const auto& [stored, read] : {std::pair{0, GameQuality::Low},
                                       {1, GameQuality::Medium},
                                       {2, GameQuality::High},
                                       {-1, GameQuality::Medium},
                                       {3, GameQuality::Medium}}) {
        Stored().SetInt("GameQuality", stored);
        EXPECT_EQ(Prefs::GetGameQuality(), read) << stored;
    }
    // The store last held 3, which is no level, yet it counts as set: presence of the key decides,
    // not its value.
    EXPECT_TRUE(Prefs::HasSetGameQuality());
}

TEST_F(PrefsTest, SettingTheQualityStoresItAndAppliesIt) {
    Prefs::SetGameQuality(GameQuality::Low);
    // One call has three effects. Low is stored as 0, becomes quality level 0 and sets 30 frames;
    // High gives level 2 and 60 frames.
    EXPECT_EQ(Stored().GetInt("GameQuality"), 0);
    EXPECT_EQ(Application::Get().qualityLevel, 0);
    EXPECT_EQ(Application::Get().targetFrameRate, 30);
    Prefs::SetGameQuality(GameQuality::High);
    EXPECT_EQ(Application::Get().qualityLevel, 2);
    EXPECT_EQ(Application::Get().targetFrameRate, 60);
}

TEST_F(PrefsTest, TheDevicesDefaultQualityFollowsItsMemoryAndProcessors) {
    struct Case {
        int megabytes, processors;
        GameQuality quality;
    };
    // Little memory outweighs processors: 2048 MB with 16 of them is Low, and one megabyte more
    // makes it Medium. High needs enough of both: 4096 MB with 6 processors and 2999 MB with 8
    // stay Medium, while 3000 MB with 8 passes.
    for (const Case& c : {Case{2048, 16, GameQuality::Low}, Case{2049, 16, GameQuality::Medium},
                          Case{4096, 8, GameQuality::High}, Case{4096, 6, GameQuality::Medium},
                          Case{2999, 8, GameQuality::Medium}, Case{3000, 8, GameQuality::High}}) {
        platform.scriptedDevice().givenFacts.memoryMegabytes = c.megabytes;
        platform.scriptedDevice().givenFacts.processorCount = c.processors;
        // The device's facts change between rounds of one test, so the default has to be worked
        // out afresh on each call and not remembered.
        EXPECT_EQ(AndroidGameQuality::GetDefaultGameQuality(), c.quality)
            << c.megabytes << " MB, " << c.processors << " processors";
    }
}

TEST_F(PrefsTest, ADateIsTheDecimalTextOfItsTicksWithItsKindInTheTopBits) {
    const DateTime date(638'000'000'000'000'000, DateTimeKind::Utc);
    Prefs::SetDateTime(PrefName::LastBackgroundTime, date);
    // Utc counts as 1 in the top two bits, which adds 2^62 = 4611686018427387904 to the ticks. The
    // stored text is therefore 5249686018427387904.
    EXPECT_EQ(Stored().GetString("LastBackgroundTime"),
              std::to_string(638'000'000'000'000'000 + (std::int64_t(1) << 62)));
    const std::optional<DateTime> read = Prefs::GetDateTime(PrefName::LastBackgroundTime);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ticks(), date.ticks());
    EXPECT_EQ(read->kind(), DateTimeKind::Utc);

    EXPECT_EQ(Prefs::GetDateTime(PrefName::InterstitialStartTime), std::nullopt);
    // Text that is no valid date reads as no date instead of failing. 12a has a letter after its
    // digits, twenty nines do not fit into 64 bits, and the last is 2^62 - 1, which fits but
    // leaves the kind bits at zero and is far too many ticks.
    for (const std::string_view text : {"", "soon", "12a", "99999999999999999999", "4611686018427387903"}) {
        Stored().SetString("InterstitialStartTime", std::string(text));
        EXPECT_EQ(Prefs::GetDateTime(PrefName::InterstitialStartTime), std::nullopt) << text;
    }
}

TEST_F(PrefsTest, AnEmptyTextIsKeptAndNoTextRemovesTheKey) {
    EXPECT_EQ(Prefs::GetSessionToken(), std::nullopt);
    EXPECT_EQ(Prefs::GetString(PrefName::AnalyticsId, "default"), "default");

    Prefs::SetSessionToken("");
    EXPECT_EQ(Prefs::GetSessionToken(), "");
    Prefs::SetSessionToken(std::nullopt);
    EXPECT_FALSE(Stored().Has("SessionToken"));

    // Deleting a key that is already gone does nothing, so a caller need not look first.
    Prefs::TryDeleteSessionToken();
    EXPECT_FALSE(Stored().Has("SessionToken"));
    Prefs::SetSessionToken("abc");
    Prefs::TryDeleteSessionToken();
    EXPECT_EQ(Prefs::GetSessionToken(), std::nullopt);

    Prefs::SetLastUserId("u-1");
    Prefs::SetInstallationId("i-1");
    // Reading the raw key pins its name, on which values stored earlier depend.
    EXPECT_EQ(Stored().GetString("LastUserId"), "u-1");
    EXPECT_EQ(Prefs::GetInstallationId(), "i-1");
}

TEST_F(PrefsTest, AFlagIsTrueOnlyForOneButFirstLaunchOnlyEndsAtZero) {
    EXPECT_TRUE(Prefs::IsFirstLaunch());
    // With no value stored, the second argument is the answer, so the same flag reads true and
    // then false.
    EXPECT_TRUE(Prefs::Is(PrefName::Sound, true));
    EXPECT_FALSE(Prefs::Is(PrefName::Sound, false));

    // The value 2 separates the two rules. Sound is compared with 1 and reads false even with a
    // default of true, while FirstLaunch is compared with 0 and still reads true.
    Stored().SetInt("Sound", 2);
    Stored().SetInt("FirstLaunch", 2);
    EXPECT_FALSE(Prefs::Is(PrefName::Sound, true));
    EXPECT_TRUE(Prefs::IsFirstLaunch());

    Prefs::SetIsFirstLaunch(false);
    Prefs::Set(PrefName::Sound, true);
    EXPECT_EQ(Stored().GetInt("FirstLaunch"), 0);
    EXPECT_FALSE(Prefs::IsFirstLaunch());
    // The default is the opposite of what was set, so a true answer can only come from the store.
    EXPECT_TRUE(Prefs::Is(PrefName::Sound, false));

    EXPECT_EQ(Prefs::GetNotificationChannels(), 0);
    Prefs::SetNotificationChannels(5);
    EXPECT_EQ(Prefs::GetInt(PrefName::NotificationChannels, 0), 5);
}

} // namespace
