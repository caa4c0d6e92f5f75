#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "host/assets/format/PackedAsset.h"
#include "host/core/Task.h"

struct zip;

/// An open zip archive of packed assets, named by their paths. Only its table of contents is in memory; it
/// is closed with the last pointer to it. Opening and reading throw `AssetException`.
class AssetBundle {
public:
    using Pointer = std::shared_ptr<AssetBundle>;

    /// Opens the bundle that runs from `offset` to the end of the file. With a checksum, all of it is read
    /// through once and must match.
    static Pointer FromFile(const std::filesystem::path& path, std::optional<std::uint32_t> checksum,
                            std::uint64_t offset = 0);

    /// The same on the background thread.
    static Task<Pointer> FromFileAsync(std::filesystem::path path, std::optional<std::uint32_t> checksum,
                                       std::uint64_t offset = 0);

    /// Keeps all of the bytes in memory.
    static Pointer FromBytes(Bytes bytes, std::optional<std::uint32_t> checksum);

    bool Contains(const std::string& path) const;
    PackedAsset Read(const std::string& path) const;

private:
    struct Close {
        void operator()(zip* archive) const;
    };

    AssetBundle() = default;

    Bytes bytes_;
    std::unique_ptr<zip, Close> archive_;
};
