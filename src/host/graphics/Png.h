#pragma once

#include "host/core/Bytes.h"
#include "host/core/Exceptions.h"
#include "host/graphics/Bitmap.h"

/// The bytes are not a picture, are damaged, or claim to be larger than any that we would draw.
struct PictureException : Exception {
    using Exception::Exception;
};

/// Safe on bytes from anywhere, and on any thread. Failures throw `PictureException`.
namespace Png {

inline constexpr int LongestSide = 8192;

enum class Alpha { Keep, Drop };

/// Reads only the header.
Vec2i ReadSize(BytesView png);

Bitmap Decode(BytesView png);
Bytes Encode(const Bitmap& bitmap, Alpha alpha = Alpha::Keep);

} // namespace Png
