/*
 * Runs a script of commands against the game and turns the outcome into an exit code. Control goes
 * from main through ReadCommandLine to Play, which opens the script or takes standard input, then
 * builds the platform, the host and the playtest, each on top of the one before. Failures travel
 * as exceptions to main, which logs them.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ScreenSize.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/Log.h"
#include "host/desktop/DesktopFiles.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace {

/// The real time that requests get once the script has ended.
constexpr double RequestGraceSeconds = 2;

/// The end of the year 9999.
constexpr std::int64_t LatestUnixSeconds = 253'402'300'799;

// The initial values stand for every option that is not given, since the parser writes straight
// into these fields.
struct Arguments {
    // Nobody looks at the screen between screenshots.
    ScriptedPlatformOptions platform{.screenSize = DefaultScreenSize, .isDisplayShowing = false};
    std::uint64_t seed = 1;
    std::string scene;
    std::string script;
};

/// Gives nothing when the help was asked for, and has been printed.
std::optional<Arguments> ReadCommandLine(int argc, char** argv) {
    Arguments arguments;
    ScriptedPlatformOptions& platform = arguments.platform;
    // These setters and the options below write through references into `arguments`, so it must
    // stay in place until the parsing is done. Without "--now", the platform's own starting time
    // stands; with 0, it is the start of 1970.
    const auto setSize = [&](const std::string& text) { platform.screenSize = ParseScreenSize(text); };
    const auto setNow = [&](std::int64_t seconds) { platform.now = UtcTime(std::chrono::seconds(seconds)); };

    CLI::App line("Plays the game from a script, without a window, and answers in JSON.", "playtest");
    line.footer(DescribeCommands());
    line.add_option("--data-dir", platform.dataFolder, "Where saves lie (a temporary folder)")
        ->option_text("DIR");
    line.add_option("--seed", arguments.seed, "For the random generator (1)")->option_text("N");
    line.add_option_function<std::string>("--size", setSize, "The screen (540x960)")->option_text("WxH");
    line.add_option("--language", platform.language, "The device's language (en)")->option_text("CODE");
    line.add_option_function<std::int64_t>("--now", setNow, "The device's time at the start")
        ->check(CLI::Range(std::int64_t(0), LatestUnixSeconds))
        ->option_text("UNIX_SECONDS");
    line.add_option("--scene", arguments.scene,
                    "Show this scene, by its asset's name, and do not start the game")
        ->option_text("NAME");
    line.add_option("SCRIPT", arguments.script, "The commands (standard input)");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is itself a kind of ParseError in CLI11, so its handler must come first, or
        // "--help" would end as a mistake.
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        throw ArgumentException(fmt::format("{} (see --help)", mistake.what()));
    }
    return arguments;
}

void ShowScene(const std::string& name) {
    // Waiting here means that a scene that fails to load ends the run before any command, with the
    // loader's failure passed on as the cause.
    const AssetHandle<Scene> loading = AssetLibrary::Get().LoadScene(name);
    if (!loading.WaitForCompletion())
        throw Exception("Cannot show the scene " + name + ".", loading.failure());
}

/// Gives whether every command succeeded.
bool Play(const Arguments& arguments, std::istream& script) {
    // Locals are destroyed in reverse order, so the platform outlives the host and the playtest
    // that refer to it.
    ScriptedPlatform platform(arguments.platform);
    // The cast holds because ScriptedPlatform makes its files as DesktopFiles. The claim is a
    // local so that it lasts until the run ends.
    const FileDescriptor claim = static_cast<DesktopFiles&>(*platform.files).ClaimDataFolder();
    HostOptions options = GameHostOptions();
    options.seed = arguments.seed;
    options.isRepeatable = true;
    Host host(platform, options);
    arguments.scene.empty() ? StartGame() : ShowScene(arguments.scene);

    Playtest playtest(platform, host);
    // One frame runs before the script, so the first command does not meet a host that has yet to
    // run any.
    playtest.RunFrame();
    const bool succeeded = RunScript(playtest, script, std::cout);
    // The result is already taken, so these last requests cannot change it, but an error logged
    // meanwhile still reaches the flag in main.
    playtest.FinishRequests(RequestGraceSeconds);
    return succeeded;
}

bool Play(const Arguments& arguments) {
    if (arguments.script.empty()) return Play(arguments, std::cin);
    std::ifstream file(arguments.script);
    // On Linux a directory can be opened as a stream and fails only when read, hence the second
    // check.
    if (!file || std::filesystem::is_directory(arguments.script))
        throw IOException("Cannot read the script " + arguments.script + ".");
    return Play(arguments, file);
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the sink, which refers to it, and both outside the try, so the handler's own
    // error still reaches the console.
    bool hasLoggedError = false;
    const LogSink sink([&](LogLevel level, std::string_view message) {
        hasLoggedError |= level == LogLevel::Error;
        Log::WriteToConsole(level, message);
    });
    try {
        const std::optional<Arguments> arguments = ReadCommandLine(argc, argv);
        // No arguments means that the help was printed, which counts as success.
        const bool succeeded = !arguments || Play(*arguments);
        // A script whose commands all succeeded still fails the run if an error was logged on the
        // way.
        return succeeded && !hasLoggedError ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (...) {
        Log::Error("{}", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
