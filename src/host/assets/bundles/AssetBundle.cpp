/*
 * Opens zip archives with libzip, from a file or from memory, and reads single entries out of
 * them. Both ways make a libzip source and pass it to `OpenArchive`, which compares the checksum
 * over the raw bytes before the archive is parsed. The source belongs to its smart pointer until
 * the archive is open, and to the archive from then on. `bytes_` is declared before `archive_` and
 * is therefore destroyed after it, as an archive in memory needs.
 */
#include "host/assets/bundles/AssetBundle.h"

#include <fmt/format.h>
#include <zip.h>

#include "host/assets/AssetException.h"
#include "host/assets/format/Checksums.h"

namespace {

/// A damaged size must not be able to ask for all the memory there is.
constexpr zip_uint64_t LargestEntry = 64 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// Passes each result into the next call, so pieces of at most 64 KiB give the checksum of the
// whole. A read of 0 is the end and a negative one an error, which gives no checksum at all.
std::optional<std::uint32_t> ReadChecksum(zip_source_t* source) {
    if (zip_source_open(source) != 0) return std::nullopt;
    Bytes piece(64 << 10, 0);
    std::uint32_t checksum = 0;
    zip_int64_t size = 0;
    while ((size = zip_source_read(source, piece.data(), piece.size())) > 0) {
        checksum = ChecksumOf({piece.data(), static_cast<std::size_t>(size)}, checksum);
    }
    // Closed so that libzip can open the source again from its start.
    zip_source_close(source);
    return size == 0 ? std::optional(checksum) : std::nullopt;
}

zip_t* OpenArchive(Source source, std::optional<std::uint32_t> checksum, std::string_view name) {
    const auto failure = [&](std::string_view why) {
        return AssetException(fmt::format("The bundle {} {}.", name, why));
    };
    if (!source) throw failure("cannot be read");
    if (checksum) {
        const std::optional<std::uint32_t> found = ReadChecksum(source.get());
        // An empty `found` never equals a checksum that is present, so a source that cannot be
        // read fails here too.
        if (found != checksum) throw failure(found ? "does not match its checksum" : "cannot be read");
    }
    zip_t* const archive = zip_open_from_source(source.get(), ZIP_RDONLY, nullptr);
    // On failure libzip does not take the source, and its smart pointer still frees it. That is
    // why the release may only follow this test.
    if (!archive) throw failure("is missing or damaged");
    static_cast<void>(source.release()); // The archive has taken it.
    return archive;
}

} // namespace

AssetBundle::Pointer AssetBundle::FromFile(const std::filesystem::path& path,
                                           std::optional<std::uint32_t> checksum, std::uint64_t offset) {
    Pointer bundle(new AssetBundle);
    // For libzip a length of -1 means up to the end of the file.
    Source source(zip_source_file_create(path.c_str(), offset, -1, nullptr), zip_source_free);
    bundle->archive_.reset(OpenArchive(std::move(source), checksum, path.string()));
    return bundle;
}

Task<AssetBundle::Pointer> AssetBundle::FromFileAsync(std::filesystem::path path,
                                                      std::optional<std::uint32_t> checksum,
                                                      std::uint64_t offset) {
    return RunInBackground(
        [path = std::move(path), checksum, offset] { return FromFile(path, checksum, offset); });
}

AssetBundle::Pointer AssetBundle::FromBytes(Bytes bytes, std::optional<std::uint32_t> checksum) {
    Pointer bundle(new AssetBundle);
    // The bytes must be in their final place before the source is made: with 0 as its third
    // argument, libzip neither copies nor frees the buffer and goes on reading from it.
    const Bytes& kept = bundle->bytes_ = std::move(bytes);
    Source source(zip_source_buffer_create(kept.data(), kept.size(), 0, nullptr), zip_source_free);
    bundle->archive_.reset(OpenArchive(std::move(source), checksum, "in memory"));
    return bundle;
}

bool AssetBundle::Contains(const std::string& path) const {
    return zip_name_locate(archive_.get(), path.c_str(), 0) >= 0;
}

PackedAsset AssetBundle::Read(const std::string& path) const {
    const auto failure = [&] {
        return AssetException(fmt::format("{} is missing or damaged in its bundle.", path));
    };
    zip_stat_t entry;
    // The size is tested before a buffer of that size is allocated. An entry of exactly 64 MiB
    // still passes.
    if (zip_stat(archive_.get(), path.c_str(), 0, &entry) != 0 || entry.size > LargestEntry) throw failure();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_.get(), entry.index, 0), zip_fclose);
    Bytes bytes(entry.size, 0);
    // The library compares the entry's CRC only on a read that meets its end.
    char beyond = 0;
    // The order matters, as a file that did not open may not be read. The extra read must give 0:
    // a 1 would mean more data than the stated size, and -1 an error.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw failure();
    }
    return PackedAsset::Decode(std::move(bytes));
}

void AssetBundle::Close::operator()(zip* archive) const {
    // Frees the archive without writing anything back.
    zip_discard(archive);
}
