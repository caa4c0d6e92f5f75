/*
 * Starts the desktop program: it reads the command line, builds the platform and the host, starts
 * the game and runs frames until the loop returns. An exception from any of these steps ends up in
 * main, which logs its message and returns the failure code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ScreenSize.h"
#include "host/FrameLoop.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/graphics/Sprite.h"

namespace {

constexpr std::string_view ProgramName = "glimmerwharfs";

struct Arguments {
    std::string dataFolder;
    Vec2i screenSize = DefaultScreenSize;
    std::optional<int> frameLimit;
};

/// Gives nothing when the help or the version was asked for, and has been printed.
std::optional<Arguments> ReadCommandLine(int argc, char** argv, const HostOptions& game) {
    // The options below write straight into these fields while parsing, so one that is left out
    // keeps its default.
    Arguments arguments;
    CLI::App line(game.productName + ", a block-placing puzzle game.", std::string(ProgramName));
    line.set_version_flag("--version", game.productName + " " + game.version);
    line.add_option("--data-dir", arguments.dataFolder, "Keep saves here, not in your own data folder")
        ->option_text("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { arguments.screenSize = ParseScreenSize(text); },
            "The screen: portrait, from 9:21 to 3:4 (540x960)")
        ->option_text("WxH");
    line.add_option("--frames", arguments.frameLimit, "Quit after this many frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    try {
        // CLI11 signals a request for help or the version with Success, which derives from
        // ParseError and so has to be caught first.
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        throw ArgumentException(fmt::format("{} (see --help)", mistake.what()));
    }
    return arguments;
}

void Play(const Arguments& arguments, HostOptions game) {
    // An absent or empty data folder selects the user's own folders.
    DesktopPlatform platform({.windowTitle = game.productName,
                              .screenSize = arguments.screenSize,
                              .folders = arguments.dataFolder.empty()
                                             ? DesktopFiles::FoldersOfUser(ProgramName)
                                             : DesktopFiles::FoldersIn(arguments.dataFolder)});
    std::random_device entropy;
    // The seed has to be set before the host is built from these options.
    game.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
    // Declared after the platform it uses, so it is destroyed before the platform is.
    Host host(platform, game);
    StartGame();
    // The window icon is optional: if the sprite is not found, the game runs without setting one.
    if (const Ref<Sprite> icon = AssetLibrary::Get().BuiltIn<Sprite>("Art/Icon"))
        platform.SetWindowIcon(Texture::ReadPixels(icon->texture()));
    RunFrameLoop(host, arguments.frameLimit);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const HostOptions game = GameHostOptions();
        if (const std::optional<Arguments> arguments = ReadCommandLine(argc, argv, game))
            Play(*arguments, game);
        return EXIT_SUCCESS;
    } catch (...) {
        Log::Error("{}", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
