/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its
 * output and the files it leaves. Each test has its own temporary home, which Start passes on for
 * data and cache, along with settings that keep the game off the screen and the speakers. A test
 * overrides those settings through Start's second argument, or points program at another
 * executable.
 */
#include <csignal>
#include <fstream>

#include "scenarios/Programs.h"
#include "support/Eventually.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class GameProgram : public testing::Test {
protected:
    /// Offscreen, and for a user whose home is the test's folder.
    ChildProcess Start(std::vector<std::string> arguments, ChildProcess::Environment environment = {}) const {
        arguments.insert(arguments.begin(), program);
        // insert leaves keys that are already there alone, so a test's own entry wins:
        // SDL_VIDEODRIVER given as nullopt is not turned back to offscreen.
        environment.insert({{"SDL_VIDEODRIVER", "offscreen"},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"DISPLAY", std::nullopt},
                            {"WAYLAND_DISPLAY", std::nullopt},
                            {"XDG_DATA_HOME", home.path()},
                            {"XDG_CACHE_HOME", home.path() / "cache"}});
        return ChildProcess(arguments, environment);
    }

    std::string WriteFile(const char* name, std::string_view text) const {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before a game is given its path.
        std::ofstream(home.path() / name) << text;
        return home.path() / name;
    }

    std::string program = PathOfProgram("glimmerwharfs");
    TemporaryFolder home;
};

// Linux gives the mask of caught signals in hexadecimal, with signal n at bit n - 1: SIGTERM, 15,
// is caught when bit 14, 0x4000, is set. A status that cannot be read counts as not caught.
bool CatchesSignal(const ChildProcess& process, int signal) {
    constexpr std::string_view Field = "SigCgt:";
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Field))
            return std::stoull(line.substr(Field.size()), nullptr, 16) >> (signal - 1) & 1;
    }
    return false;
}

} // namespace

TEST_F(GameProgram, RunsFromAnyFolderWithItsDataInTheUsersOwn) {
    ChildProcess game = Start({"--frames", "3", "--size", "300x400"});

    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.errors(), testing::Not(HasSubstr("error")));
    EXPECT_EQ(fs::status(home.path() / "glimmerwharfs").permissions(), fs::perms::owner_all);
}

TEST_F(GameProgram, HelpAndVersionNeedNoDisplayAndWriteNothing) {
    for (const auto& [flag, words] :
         {std::pair("--help", "--data-dir DIR"), std::pair("--version", "Glimmerwharfs 1.")}) {
        ChildProcess game = Start({flag}, {{"SDL_VIDEODRIVER", std::nullopt}});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(words));
    }
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(GameProgram, RefusesABadCommandLine) {
    ExpectRefusal(Start({"--fast"}), "--fast");
    ExpectRefusal(Start({"--frames", "0"}), "--frames");
    ExpectRefusal(Start({"--frames"}), "--frames");
    for (const char* const size : {"540", "540x", "540x960x1", "0x0", "-540x-960", "90000x160000"})
        ExpectRefusal(Start({std::string("--size=") + size}), "is not a size");
    // Well formed, but refused for their shape: 300x400, a ratio of 0.75, runs in the first test,
    // while 301x400 is 0.7525 and 359x840 about 0.427.
    for (const char* const size : {"960x540", "301x400", "359x840"})
        ExpectRefusal(Start({"--size", size}), "portrait");
}

TEST_F(GameProgram, SaysWhatItCannotDoWithout) {
    ExpectRefusal(Start({}, {{"SDL_VIDEODRIVER", std::nullopt}}), "no display");
    ExpectRefusal(Start({}, {{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", ":59000"}}), "no display");
    ExpectRefusal(Start({}, {{"FONTCONFIG_FILE", WriteFile("no-fonts", "<fontconfig/>")}}),
                  "fonts-comfortaa");
    ExpectRefusal(Start({"--data-dir", WriteFile("file", "")}), "Cannot write in the folder");
    ExpectRefusal(Start({"--data-dir", WriteFile("file", "") + "/below"}), "Cannot create the folder");

    fs::copy_file(program, home.path() / "alone");
    // Start reads program at each call, so from here on it runs the copy, which has no content
    // beside it; this case therefore comes last.
    program = home.path() / "alone";
    ExpectRefusal(Start({}), "content is missing");
}

TEST_F(GameProgram, OnlyOneGameAtATimeHasADataFolderHoweverTheLastOneEnded) {
    // This one is about the lock, and runs six games in a row. Under a heavy load the leak checker's own
    // tracer now and then crashes at the exit of a sanitized game (a fault of the checker, which it reports
    // as the game's failure); the quit after a signal is leak-checked by the window's test.
    const ChildProcess::Environment noLeakCheck = {{"ASAN_OPTIONS", "detect_leaks=0"}};
    for (const auto& [signal, status] :
         {std::pair(SIGKILL, 128 + SIGKILL), std::pair(SIGTERM, 0), std::pair(SIGINT, 0)}) {
        ChildProcess first = Start({}, noLeakCheck);
        // Until its handler is in place, SIGTERM would end the game by default and not with status
        // 0.
        ASSERT_TRUE(Eventually([&] { return CatchesSignal(first, SIGTERM); })) << first.errors();

        ExpectRefusal(Start({}, noLeakCheck), "already running");
        first.Signal(signal);
        EXPECT_EQ(first.Wait(), status) << first.errors();
    }
}
