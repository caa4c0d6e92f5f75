#include "pack/Archive.h"

#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "host/core/Exceptions.h"

namespace {

/// The first of January 1980, the earliest date there is in a zip file.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 6;

/// The library writes nothing at all for an archive without entries, and then cannot open that from a file.
constexpr char EmptyArchive[22] = "PK\5\6";

/// Says what went wrong, in the library's words.
void Require(bool succeeded, zip_error_t* error) {
    if (!succeeded)
        throw IOException(fmt::format("A bundle cannot be put together: {}.",
                                      error ? zip_error_strerror(error) : "no reason given"));
}

void Add(zip_t* archive, const ArchiveEntry& entry) {
    zip_source_t* const source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    Require(index >= 0 && zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0, zip_get_error(archive));
    Require(zip_set_file_compression(archive, index, entry.isCompressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     CompressionLevel) == 0,
            zip_get_error(archive));
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t facts;
    Require(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0, zip_source_error(source));
    Bytes bytes(facts.size, 0);
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes),
            zip_source_error(source));
    return bytes;
}

Bytes WriteArchiveOnce(const std::vector<ArchiveEntry>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_error_t opening;
    zip_error_init(&opening);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(memory.get(), ZIP_TRUNCATE, &opening), zip_discard);
    Require(archive != nullptr, &opening);
    zip_error_fini(&opening);
    zip_source_keep(memory.get());
    for (const ArchiveEntry& entry : entries) Add(archive.get(), entry);
    Require(zip_close(archive.get()) == 0, zip_get_error(archive.get()));
    static_cast<void>(archive.release()); // Closing has freed it.
    return ReadAll(memory.get());
}

} // namespace

Bytes WriteArchive(const std::vector<ArchiveEntry>& entries) {
    if (entries.empty()) return Bytes(EmptyArchive, sizeof EmptyArchive);
    // Now and then, in a test's host, the library reports a new archive in memory as read-only, for a reason
    // not yet found. Two more tries, each with a new archive, and then the failure stands.
    for (int attempt = 1;; ++attempt) {
        try {
            return WriteArchiveOnce(entries);
        } catch (const IOException&) {
            if (attempt == 3) throw;
        }
    }
}
