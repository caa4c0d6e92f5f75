/*
 * Runs the built playtest program as a child process and checks its exit code, its output and the
 * picture it saves.
 */
#include "host/desktop/DesktopFiles.h"
#include "host/graphics/Png.h"
#include "scenarios/Programs.h"

TEST(PlaytestProgram, StartsTheGameAndTakesItsPicture) {
    const TemporaryFolder folder;
    const Files::Path picture = folder.path() / "screen.png";
    // Without DISPLAY the program has to draw with no X server to turn to.
    ChildProcess playtest({PathOfProgram("playtest"), "--size", "180x420"}, {{"DISPLAY", std::nullopt}},
                          fmt::format("until ApplicationLoading\nscreenshot {}\n", picture.string()));

    ASSERT_EQ(playtest.Wait(), 0) << playtest.errors();
    EXPECT_EQ(playtest.output(), "{\"ok\":true}\n{\"ok\":true}\n");
    const Bitmap screen = Png::Decode(DesktopFiles({}).Read(picture));
    EXPECT_EQ(screen.size(), Vec2i(180, 420));
    // Ten pixels from the top and ten from the bottom: a picture of one flat colour would fail.
    EXPECT_NE(screen.At(90, 10), screen.At(90, 410));
}

TEST(PlaytestProgram, FailsForAFailedCommandOrABadCommandLine) {
    // The good command after the bad one does not bring the exit code back to 0.
    EXPECT_EQ(ChildProcess({PathOfProgram("playtest")}, {}, "jump\nwait 0").Wait(), 1);
    ExpectRefusal(ChildProcess({PathOfProgram("playtest"), "no-such-script"}), "no-such-script");
    ExpectRefusal(ChildProcess({PathOfProgram("playtest"), "--now", "soon"}), "--now");
}
