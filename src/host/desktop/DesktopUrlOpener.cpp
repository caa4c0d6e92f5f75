#include "host/desktop/DesktopUrlOpener.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/core/Log.h"

namespace {

bool IsUrl(std::string_view text) {
    const std::size_t schemeEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return schemeEnd > 0 && schemeEnd < text.size() && text[schemeEnd] == ':' &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

/// Gives an error number. The program gets a session of its own and none of the game's files, so it neither
/// dies with the game nor keeps the data folder locked after it.
int StartApart(pid_t& process, char* const* arguments) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    const int error = posix_spawnp(&process, arguments[0], &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return error;
}

void Reap(pid_t process) {
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsUrl(url)) return false;
    std::string program = "xdg-open", argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int error = StartApart(process, arguments.data())) {
        Log::Warning("[DesktopUrlOpener.Open] Cannot start {}: {}.", program,
                     std::generic_category().message(error));
        return false;
    }
    // It may run for as long as the program that it opens.
    std::thread(Reap, process).detach();
    return true;
}
