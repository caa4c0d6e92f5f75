/*
 * Runs the sox program on raw float files in a temporary folder and reads back the samples.
 * Synthesise and Apply differ only in whether Run gets an input. A failed start, a complaint from
 * SoX or a sound of unfit length all become failures at `where`.
 */
#include "pack/media/Sox.h"

#include <cstring>

#include <fmt/format.h>
#include <glib.h>

#include "pack/Disk.h"
#include "pack/media/Words.h"
#include "playtest/platform/TemporaryFolder.h"

namespace {

/// Runs the command without a shell, and throws the first line of its complaint.
void Execute(std::vector<std::string> command, const DataNode& where) {
    // GLib wants a null-terminated array of pointers, which point into `command`, so the words
    // must stay put until the call returns.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr,
                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL), nullptr, nullptr,
                      nullptr, &errors, &status, nullptr)) {
        where.Fail("sox cannot be started; install the package of that name");
    }
    // Copied and freed first, because Fail throws.
    const std::string complaint = errors;
    g_free(errors);
    if (status != 0)
        where.Fail("expected effects that SoX takes; " + complaint.substr(0, complaint.find('\n')));
}

/// Without `input`, the chain starts from endless silence.
Sox::Samples Run(std::string_view chain, const Sox::Samples* input, int channels, const DataNode& where) {
    const TemporaryFolder folder;
    const std::filesystem::path in = folder.path() / "in.f32", out = folder.path() / "out.f32";
    if (input)
        WriteIfChanged(in, {reinterpret_cast<const char*>(input->data()), input->size() * sizeof(float)});

    const std::string rate = std::to_string(Sox::SampleRate), count = std::to_string(channels);
    // Raw floats have no header, so rate and channels are given for the input and again for the
    // output. -R repeats the same random numbers, -D turns dither off and -V1 leaves only failure
    // messages.
    std::vector<std::string> command{
        "sox", "-R", "-D", "-V1", "-r", rate, "-c", count, input ? in.string() : "-n",
        "-r",  rate, "-c", count, out};
    // The final trim ends a chain that would run forever. A result that reaches the limit may have
    // been cut, so it is rejected below.
    for (std::string& word : WordsOf(fmt::format("{} trim 0 {}", chain, Sox::LongestSeconds))) {
        command.push_back(std::move(word));
    }
    Execute(std::move(command), where);

    const Bytes bytes = ReadFile(out);
    Sox::Samples samples(bytes.size() / sizeof(float));
    if (samples.empty() || std::ssize(samples) >= Sox::LongestSeconds * Sox::SampleRate * channels) {
        where.Fail(fmt::format("expected a sound that lasts more than 0 and less than {} seconds",
                               Sox::LongestSeconds));
    }
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace

Sox::Samples Sox::Synthesise(std::string_view chain, const DataNode& where) {
    // With silence as input, the chain has to make its own sound.
    if (!chain.starts_with("synth ")) where.FailExpecting("SoX effects that begin with \"synth\"");
    return Run(chain, nullptr, 1, where);
}

Sox::Samples Sox::Apply(std::string_view chain, const Samples& samples, int channels, const DataNode& where) {
    return Run(chain, &samples, channels, where);
}
