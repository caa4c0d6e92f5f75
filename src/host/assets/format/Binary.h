#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "host/core/Bytes.h"

/// Writes the numbers and texts that bundle entries and catalogs are made of. Small numbers take one byte.
class BinaryWriter {
public:
    void WriteNumber(std::uint64_t number);
    void WriteText(BytesView text);

    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

/// Reads what a `BinaryWriter` wrote. Any other bytes give wrong values or an `AssetException`, and no worse.
class BinaryReader {
public:
    explicit BinaryReader(BytesView bytes) : rest_(bytes) {}

    template <std::integral T>
    T ReadNumber() {
        return static_cast<T>(ReadAtMost(std::numeric_limits<T>::max()));
    }

    /// A number below `count`.
    std::size_t ReadIndex(std::size_t count);

    /// How many items follow, each of which takes at least a byte.
    std::size_t ReadCount();

    /// A view into the bytes being read.
    BytesView ReadText();

    BytesView rest() const { return rest_; }

    [[noreturn]] static void Fail();

private:
    std::uint64_t ReadAtMost(std::uint64_t limit);

    BytesView rest_;
};
