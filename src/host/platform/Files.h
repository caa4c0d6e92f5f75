#pragma once

#include <filesystem>

#include "host/core/Bytes.h"

/// The disk. Every call blocks, may come from any thread, and throws `IOException` when it fails; so the
/// game wraps them in `RunInBackground`. What is created belongs to the user alone.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;

    /// Saves and preferences.
    virtual const Path& dataFolder() const = 0;

    /// What can be fetched or made again.
    virtual const Path& cacheFolder() const = 0;

    /// The packed content that ships with the game. Read-only.
    virtual const Path& contentFolder() const = 0;

    virtual bool Exists(const Path& path) const = 0;
    virtual Bytes Read(const Path& path) const = 0;

    /// Creates or replaces a file, and any missing folder above it. Whenever the write fails or the machine
    /// stops, the file holds either all of the old bytes or all of the new.
    virtual void Write(const Path& path, BytesView bytes) = 0;

    /// Replaces whatever is at `to`.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// Removes a file, or a folder with all that is in it. Nothing there is no failure.
    virtual void Remove(const Path& path) = 0;
};
