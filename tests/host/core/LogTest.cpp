#include <gtest/gtest.h>

#include "host/core/Log.h"

// A terminal shows the words of a message that a rich console would colour, and nothing of its tags.
TEST(LogTest, TheConsoleShowsAMessageWithoutItsColourAndStyleTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color='magenta'>Complete Level</color>", "Complete Level"},
        {"<b>Bold</b> and <i>slanted</i>", "Bold and slanted"},
        {"<color=#ff00ffff>hex</color> stays", "hex stays"},
        {"a < b and c > d", "a < b and c > d"},
        {"List<int> <unknown> tags stay", "List<int> <unknown> tags stay"},
        {"cut off <color='red'", "cut off <color='red'"},
        {"", ""},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(Log::PlainText(rich), plain) << rich;

    testing::internal::CaptureStderr();
    Log::WriteToConsole(LogLevel::Warning, "<color='magenta'>Quit Level</color>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: Quit Level\n");
}
