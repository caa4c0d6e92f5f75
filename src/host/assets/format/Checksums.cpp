/*
 * Reduces bytes to a checksum that can be continued piece by piece, or to a hash of fixed width.
 */
#include "host/assets/format/Checksums.h"

#include <fmt/format.h>
#include <zlib.h>

std::uint32_t ChecksumOf(BytesView bytes, std::uint32_t soFar) {
    return static_cast<std::uint32_t>(
        crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string HashOf(BytesView bytes) {
    // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
    // Bytes are taken as unsigned, since a negative char would widen into set upper bits and
    // change the hash.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}
