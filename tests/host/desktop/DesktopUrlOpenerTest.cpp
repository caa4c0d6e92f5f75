/*
 * Puts a small script named xdg-open where the opener looks for programs, and reads from its
 * report what it was given. Before that it checks the refusals: no program at all, and texts that
 * are not usable URLs.
 */
#include "host/desktop/DesktopUrlOpener.h"
#include "support/Eventually.h"
#include "support/HostTest.h"
#include "support/ScopedVariable.h"

namespace fs = std::filesystem;

using DesktopUrlOpenerTest = HostTest;

TEST_F(DesktopUrlOpenerTest, AUrlArrivesAsOneUntouchedArgumentAndLeavesNoZombie) {
    Files& files = *platform.files;
    const fs::path program = files.dataFolder() / "xdg-open", report = files.dataFolder() / "xdg-open.report";
    // The PATH holds this one folder, so a real xdg-open on the machine cannot be started.
    const ScopedVariable path("PATH", files.dataFolder().c_str());
    DesktopUrlOpener opener;
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_EQ(log.TakeWarnings().size(), 1u);

    // Reports the process number, the count of arguments and the first argument. The closing line
    // break tells the test that the report is complete.
    files.Write(program, "#!/bin/sh\nprintf '%s\\n' \"$$ $# $1\" >\"$0.report\"\n");
    fs::permissions(program, fs::perms::owner_all);
    for (const char* const text : {"", "--manual", "-x:y", "/etc/passwd", ":", "mailto:a\nb"})
        EXPECT_FALSE(opener.Open(text)) << text;

    const std::string url = "mailto:a@b?subject=$(exit); 'x' *";
    ASSERT_TRUE(opener.Open(url));
    ASSERT_TRUE(Eventually([&] { return files.Exists(report) && files.Read(report).ends_with('\n'); }));
    const int process = std::stoi(files.Read(report));
    EXPECT_EQ(files.Read(report), fmt::format("{} 1 {}\n", process, url));
    // A child that has ended but was not waited for would keep its entry in /proc.
    EXPECT_TRUE(Eventually([&] { return !fs::exists(fmt::format("/proc/{}", process)); }));
}
