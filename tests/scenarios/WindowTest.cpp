/*
 * Runs real windows on a virtual X server and works them from outside with xdotool, as a user
 * would. Each test gets its own server: SetUp waits for its display number and puts it into the
 * environment that the programs and xdotool are started with, and TearDown ends it. What a program
 * prints is the test's view of what it noticed.
 */
#include <csignal>

#include "scenarios/Programs.h"
#include "support/Eventually.h"

namespace {

/// A real X server, with a desktop too low for the window's full size.
class Window : public testing::Test {
protected:
    void SetUp() override {
        // The server prints the display number it chose once it takes connections. The newline
        // shows that the number is complete; without it, the first digit of a longer number could
        // be taken for the whole.
        ASSERT_TRUE(Eventually([&] { return server_.output().ends_with('\n'); })) << server_.errors();
        desktop = {{"DISPLAY", fmt::format(":{}", std::stoi(server_.output()))},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"SDL_VIDEODRIVER", std::nullopt},
                   {"SDL_AUDIODRIVER", "dummy"}};
    }

    void TearDown() override {
        // Unlike a kill, this lets it take its socket away.
        server_.Signal(SIGTERM);
        server_.Wait();
    }

    /// Runs xdotool, and gives what it printed.
    std::string Do(std::vector<std::string> command) const {
        command.insert(command.begin(), "xdotool");
        ChildProcess tool(command, desktop);
        EXPECT_EQ(tool.Wait(), 0) << tool.errors();
        return tool.output();
    }

    // With --sync the search waits until the window is there, so a test may call this right after
    // starting a program. The title is a regular expression, hence the anchors in the calls. Going
    // through a number drops the newline from the output.
    std::string FindWindow(const std::string& title) const {
        return std::to_string(std::stol(Do({"search", "--sync", "--onlyvisible", "--name", title})));
    }

    ChildProcess::Environment desktop;

private:
    ChildProcess server_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}};
};

} // namespace

TEST_F(Window, TheGameOpensOneThatFitsTheDesktop) {
    ChildProcess game({PathOfProgram("glimmerwharfs"), "--data-dir", "data"}, desktop);

    // 720 fits under the desktop's 800 lines, and 405 keeps the width at 9/16 of it.
    EXPECT_THAT(Do({"getwindowgeometry", FindWindow("^Glimmerwharfs$")}), testing::HasSubstr("405x720"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.errors();
}

TEST_F(Window, ARealClickReachesAButtonAndASignalPausesBeforeItQuits) {
    ChildProcess program({PathOfProgram("button_window")}, desktop);
    const auto says = [&](std::string_view word) {
        return Eventually([&] { return program.output().ends_with(fmt::format("{}\n", word)); });
    };
    ASSERT_TRUE(says("Start")) << program.errors();
    const std::string window = FindWindow("^Button window$");
    // Keys go to the window with the focus, and no window manager runs here to give it.
    Do({"windowfocus", "--sync", window});

    // Where the button would be with y the wrong way up, and then where it is.
    Do({"mousemove", "--window", window, "101", "540", "click", "1", "key", "Escape"});
    // Input arrives in order, so once Escape has been answered with "Back", the click before it
    // has been dealt with too, and it printed nothing.
    ASSERT_TRUE(says("Back")) << program.output();
    Do({"mousemove", "--window", window, "101", "180", "click", "1"});
    ASSERT_TRUE(says("Click")) << program.output();
    program.Signal(SIGTERM);

    EXPECT_EQ(program.Wait(), 0) << program.errors();
    EXPECT_EQ(program.output(), "Start\nBack\nClick\nPause\nQuit\n");
}

TEST_F(Window, WhatChangesIsShownAndWhatMovedAwayIsGone) {
    ChildProcess program({PathOfProgram("changing_window")}, desktop);

    // This program ends by itself; its one line of colours is the whole result.
    EXPECT_EQ(program.Wait(), 0) << program.errors();
    EXPECT_EQ(program.output(), "old #0000FF new #00FF00\n");
}
