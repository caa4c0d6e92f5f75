#pragma once

#include <cstdint>

#include "host/core/Exceptions.h"

/// Positions are taken modulo 32.
namespace BitUtils {

constexpr bool IsBitSet(std::uint8_t byte, int position) {
    return (byte >> (position & 31) & 1) != 0;
}

/// Throws `OverflowException` for a bit beyond 7.
inline std::uint8_t SetBitPosition(std::uint8_t byte, int position) {
    if ((position & 31) > 7) throw OverflowException("A byte has no bit " + std::to_string(position) + ".");
    return static_cast<std::uint8_t>(byte | 1 << (position & 31));
}

} // namespace BitUtils
