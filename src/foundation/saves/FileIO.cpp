/*
 * Performs each file operation as a background job on the platform's file service. The jobs
 * capture the path and text by value and never touch the `FileIO` object, so it may be destroyed
 * while they are pending. Writing adds a byte-order mark that reading strips again, and the stop
 * tokens are ignored.
 */
#include "foundation/saves/FileIO.h"

#include "host/core/Log.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"

namespace Corvantine::IO {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Safe to hand to the background thread: the platform outlives the host.
Files* PlatformFiles() {
    return Platform::Get().files.get();
}

// Probes the numbers upward from 1: if "a.json.unreadable-1" exists and "a.json.unreadable-2" does
// not, the second is returned. The file system is asked each time, so names kept from earlier runs
// are respected.
Files::Path FreePathBeside(const Files& files, const Files::Path& path) {
    for (int number = 1;; ++number) {
        const Files::Path candidate = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!files.Exists(candidate)) return candidate;
    }
}

} // namespace

Task<> FileIO::WriteAllTextAsync(const std::filesystem::path& path, std::string text, std::stop_token) {
    return RunInBackground([files = PlatformFiles(), path, text = std::move(text)]() mutable {
        // The lambda is `mutable` because the mark is inserted into its own captured copy of the
        // text.
        files->Write(path, text.insert(0, ByteOrderMark));
    });
}

Task<std::string> FileIO::ReadAllTextAsync(const std::filesystem::path& path, std::stop_token) {
    return RunInBackground([files = PlatformFiles(), path] {
        std::string text = files->Read(path);
        // A file without the mark is returned unchanged, so text from another source can be read
        // too.
        if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
        return text;
    });
}

Task<> FileIO::SetAsideAsync(const std::filesystem::path& path) {
    return RunInBackground([files = PlatformFiles(), path] {
        // A missing file is no error: the task completes with nothing renamed and nothing logged.
        if (!files->Exists(path)) return;
        const Files::Path kept = FreePathBeside(*files, path);
        files->Rename(path, kept);
        Log::Warning("[FileIO.SetAsideAsync] {} could not be used, and is kept as {}.", path.string(),
                     kept.filename().string());
    });
}

} // namespace Corvantine::IO
