/*
 * Turns a text such as 540x960 into a width and a height, or throws; both the range of each side
 * and the proportion are checked.
 */
#include "app/ScreenSize.h"

#include <charconv>

#include <fmt/format.h>

#include "host/core/Exceptions.h"

namespace {

constexpr int ShortestSide = 90;
constexpr int LongestSide = 4096;

/// 0 when the text is not a side that will do.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* const end = std::from_chars(text.begin(), text.end(), side).ptr;
    // Both "540px", which stops short of the end, and an empty text, which leaves side at 0, give
    // 0.
    if (end != text.end() || side < ShortestSide || side > LongestSide) return 0;
    return side;
}

} // namespace

Vec2i ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseSide(text.substr(0, cross));
    // Without an x the height is 0; npos + 1 would wrap to 0 and read the width twice.
    const int height = cross == text.npos ? 0 : ParseSide(text.substr(cross + 1));
    if (width == 0 || height == 0) {
        throw ArgumentException(
            fmt::format("\"{}\" is not a size; write one like 540x960, with sides from {} to {}.", text,
                        ShortestSide, LongestSide));
    }
    // Cross-multiplied to stay in integers, limits included: 540x960 compares 11340 with 8640 and
    // 2160 with 2880, and passes.
    if (width * 21 < height * 9 || width * 4 > height * 3) {
        throw ArgumentException(fmt::format(
            "The size {} will not do; the screen is portrait, from 9:21 to 3:4, like 540x960.", text));
    }
    return {width, height};
}
