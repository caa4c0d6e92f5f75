#pragma once

#include <cstdint>
#include <string>

#include "host/core/Bytes.h"

/// CRC-32, which shows damage. To go on over several pieces, pass the result so far.
std::uint32_t ChecksumOf(BytesView bytes, std::uint32_t soFar = 0);

/// Sixteen hexadecimal digits that tell one version of some content from another.
std::string HashOf(BytesView bytes);
