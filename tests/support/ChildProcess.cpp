/*
 * Starts a program by fork and exec, with its three standard streams in files of a temporary
 * folder, so that it never blocks on a full pipe and its output can be read at any time. The
 * input, arguments and environment are made ready before the fork. From then on HasEnded fills in
 * the status once, and signalling and waiting go by it.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Eventually.h"

namespace {

// Copies the entries whose names are not among the changes, then adds the changes that have a
// value. Given A=1 and B without a value, an inherited A is replaced and B is gone.
std::vector<std::string> ChangedEnvironment(const ChildProcess::Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The pointers lead into the strings, which must outlive them unchanged. The null at the end is
// how exec finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// When the file cannot be opened, dup2 gets -1 and fails too, so one comparison covers both. The
// copy on the stream survives exec, while the descriptor from open is closed by it.
bool Redirect(int stream, const char* file, int flags) {
    return dup2(open(file, flags | O_CLOEXEC, S_IRUSR | S_IWUSR), stream) == stream;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment,
                           std::string_view input) {
    std::ofstream(folder_.path() / "input") << input;
    std::vector<std::string> variables = ChangedEnvironment(environment);
    const std::vector<char*> arguments = PointersTo(command), entries = PointersTo(variables);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("Cannot start " + command[0] + ".");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A shell has its background jobs ignore this one, and they hand that down.
    std::signal(SIGINT, SIG_DFL);
    if (chdir(folder_.path().c_str()) == 0 && Redirect(STDIN_FILENO, "input", O_RDONLY) &&
        Redirect(STDOUT_FILENO, "output", O_WRONLY | O_CREAT) &&
        Redirect(STDERR_FILENO, "errors", O_WRONLY | O_CREAT))
        execvpe(arguments[0], arguments.data(), entries.data());
    // Reached only when a step above has failed. _exit leaves out the exit handlers and buffers
    // that the child has copied from the test.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // After the child has been waited for, its id may belong to another process, so nothing is
    // sent.
    if (!status_) kill(id_, signal);
}

int ChildProcess::Wait(std::chrono::seconds patience) {
    return Eventually([this] { return HasEnded(); }, patience) ? *status_ : -1;
}

bool ChildProcess::HasEnded() {
    int status = 0;
    // The system hands out the status once, so it is kept. An end by SIGKILL, signal 9, becomes
    // 128 + 9 = 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_.has_value();
}

std::string ChildProcess::Read(const char* stream) const {
    std::ifstream file(folder_.path() / stream);
    return {std::istreambuf_iterator<char>(file), {}};
}
