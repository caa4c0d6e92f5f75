#pragma once

#include <mutex>
#include <string_view>

#include "host/desktop/FileDescriptor.h"
#include "host/platform/Files.h"

class DesktopFiles final : public Files {
public:
    struct Folders {
        Path data;
        Path cache;
        Path content;
    };

    /// The app's own folders under the user's XDG data and cache folders, and the content that lies beside
    /// the executable.
    static Folders FoldersOfUser(std::string_view appName);

    /// The same content, with all that is written kept inside one folder.
    static Folders FoldersIn(const Path& dataFolder);

    explicit DesktopFiles(Folders folders) : folders_(std::move(folders)) {}

    /// Creates the data folder and takes it for this process, until the result is dropped or the process
    /// dies. Throws `IOException` when it cannot be written or another process has it.
    [[nodiscard]] FileDescriptor ClaimDataFolder();

    const Path& dataFolder() const override { return folders_.data; }
    const Path& cacheFolder() const override { return folders_.cache; }
    const Path& contentFolder() const override { return folders_.content; }

    bool Exists(const Path& path) const override;
    Bytes Read(const Path& path) const override;
    void Write(const Path& path, BytesView bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;

private:
    Folders folders_;

    /// A file's draft always has the same name, so that a crash leaves at most one behind. Two writers must
    /// therefore take turns.
    std::mutex writing_;
};
