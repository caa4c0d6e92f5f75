/*
 * Finds the game's folders and reads and writes files in them so that a crash or power cut does
 * not leave a half-written save. `Write` fills a draft beside the target, forces it to disk and
 * only then renames it over the old file. `ClaimDataFolder` comes before other use of the data
 * folder, as its lock keeps a second game out. Failures of the system calls that matter go through
 * `Fail`, which throws an `IOException` with the system's reason.
 */
#include "host/desktop/DesktopFiles.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "host/core/Exceptions.h"

namespace {

using Path = Files::Path;

// By default the error is the `errno` of the moment, so nothing that could change it may run
// between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
    throw IOException(
        fmt::format("Cannot {} {}: {}.", action, path.string(), std::generic_category().message(error)));
}

Path FolderOf(const Path& path) {
    // A bare "save.dat" has no parent and lies in ".". The root is its own parent, which is where
    // `CreateFolders` stops climbing.
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

/// Makes the folder's list of names durable. Some file systems cannot, which is no reason to fail a save.
void SyncFolder(const Path& folder) {
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen()) fsync(opened.number());
}

void CreateFolders(const Path& folder) {
    if (access(folder.c_str(), F_OK) == 0) return;
    const Path parent = FolderOf(folder);
    if (parent != folder) CreateFolders(parent);
    // Another thread or process may have made the folder since the check above, which is just as
    // good.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create the folder", folder);
    SyncFolder(parent);
}

FileDescriptor OpenForWriting(const Path& path, int flags) {
    return FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR));
}

bool WriteDurably(const FileDescriptor& file, BytesView bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, or be interrupted by a signal before it takes
        // any, so the loop goes on with what is left.
        const ssize_t count = write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return fsync(file.number()) == 0;
}

Path UserFolder(const char* variable, const Path& belowHome) {
    // XDG says to pass over a relative path.
    if (const char* const folder = std::getenv(variable); folder && Path(folder).is_absolute()) return folder;
    if (const char* const home = std::getenv("HOME"); home && *home) return home / belowHome;
    throw IOException(fmt::format("There is no folder for saves: neither HOME nor {} is set.", variable));
}

Path ContentBesideExecutable() {
    // The link leads to the running executable, so the content is found whatever the working
    // directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

} // namespace

DesktopFiles::Folders DesktopFiles::FoldersOfUser(std::string_view appName) {
    return {UserFolder("XDG_DATA_HOME", ".local/share") / appName,
            UserFolder("XDG_CACHE_HOME", ".cache") / appName, ContentBesideExecutable()};
}

DesktopFiles::Folders DesktopFiles::FoldersIn(const Path& dataFolder) {
    // Made absolute now, so that a later change of the working directory does not move the saves.
    const Path data = std::filesystem::absolute(dataFolder);
    return {data, data / "cache", ContentBesideExecutable()};
}

FileDescriptor DesktopFiles::ClaimDataFolder() {
    CreateFolders(dataFolder());
    FileDescriptor lock = OpenForWriting(dataFolder() / "lock", 0);
    // The folder is tested as well: an old lock file may open although no new file, such as a
    // draft, can be created beside it.
    if (!lock.isOpen() || access(dataFolder().c_str(), W_OK) != 0) Fail("write in the folder", dataFolder());
    // Any other failure means a file system without locks, where playing is better than refusing to.
    if (flock(lock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw IOException(
            fmt::format("The game is already running on {}; close that one first.", dataFolder().string()));
    }
    return lock;
}

bool DesktopFiles::Exists(const Path& path) const {
    if (access(path.c_str(), F_OK) == 0) return true;
    // "Cannot tell" must not pass for "no save yet".
    if (errno != ENOENT && errno != ENOTDIR) Fail("look for", path);
    return false;
}

Bytes DesktopFiles::Read(const Path& path) const {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status = {};
    if (!file.isOpen() || fstat(file.number(), &status) != 0) Fail("read", path);

    // The spare room shows the end of the file, and takes in the system's files that give no size.
    constexpr std::size_t SpareRoom = 4096;
    Bytes bytes(status.st_size + SpareRoom, '\0');
    for (std::size_t size = 0;;) {
        // A full buffer must grow before the next read, since reading into no room returns 0 and
        // would pass for the end of the file. A file of 100 bytes gets 4196: one read brings 100,
        // the next 0. One that claims no size starts with 4096, then 8192.
        if (size == bytes.size()) bytes.resize(size * 2);
        const ssize_t count = read(file.number(), bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) size += count;
        if (count == 0) {
            bytes.resize(size);
            return bytes;
        }
    }
}

void DesktopFiles::Write(const Path& path, BytesView bytes) {
    const std::scoped_lock lock(writing_);
    CreateFolders(FolderOf(path));
    const Path draft = path.string() + ".draft";
    // Truncating clears what a crash may have left in the draft. A draft that is a symbolic link
    // is refused rather than written through.
    const FileDescriptor file = OpenForWriting(draft, O_TRUNC | O_NOFOLLOW);
    // The order matters: the bytes are on disk before the rename puts them in place of the old
    // file, so a reader finds either the old contents or the new.
    if (!file.isOpen() || !WriteDurably(file, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        // Kept because `unlink` may change `errno`, and the message must give the first failure.
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
    SyncFolder(FolderOf(path));
}

void DesktopFiles::Rename(const Path& from, const Path& to) {
    // A file that already has the new name is replaced.
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    SyncFolder(FolderOf(to));
}

void DesktopFiles::Remove(const Path& path) {
    std::error_code error;
    // Takes a folder with all that is in it; a path that does not exist is no error.
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error.value());
}
