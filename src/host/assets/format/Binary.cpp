/*
 * Packs numbers and texts into a compact run of bytes and unpacks them. The writer appends to one
 * growing buffer, while the reader cuts what it has read off the front of its view. Numbers are
 * read through `ReadAtMost`, which throws when the limit is passed or the bytes run out.
 */
#include "host/assets/format/Binary.h"

#include "host/assets/AssetException.h"

namespace {

// Seven bits a byte, the lowest first; the eighth says that more follow.
constexpr int BitsPerByte = 7;
constexpr unsigned More = 1 << BitsPerByte;

} // namespace

void BinaryWriter::WriteNumber(std::uint64_t number) {
    // The cast keeps the low byte: 300 becomes 0xAC, then 0x02.
    for (; number >= More; number >>= BitsPerByte) bytes_ += static_cast<char>(number | More);
    bytes_ += static_cast<char>(number);
}

void BinaryWriter::WriteText(BytesView text) {
    WriteNumber(text.size());
    bytes_ += text;
}

std::size_t BinaryReader::ReadIndex(std::size_t count) {
    if (count == 0) Fail();
    return ReadAtMost(count - 1);
}

std::size_t BinaryReader::ReadCount() {
    const auto count = ReadNumber<std::size_t>();
    if (count > rest_.size()) Fail();
    return count;
}

BytesView BinaryReader::ReadText() {
    // `ReadCount` has compared the size with what is left, so the cut below stays inside the view.
    const std::size_t size = ReadCount();
    const BytesView text = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return text;
}

void BinaryReader::Fail() {
    throw AssetException("The packed data is damaged.");
}

std::uint64_t BinaryReader::ReadAtMost(std::uint64_t limit) {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64 && !rest_.empty(); shift += BitsPerByte) {
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        number |= static_cast<std::uint64_t>(byte % More) << shift;
        // Stopping at the limit lets `ReadNumber` narrow the result without loss.
        if (number > limit) break;
        if (byte < More) return number;
    }
    Fail();
}
