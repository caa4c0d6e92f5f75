/*
 * Does the pixel work on bitmaps: testing for opacity, premultiplying and back, cropping and
 * halving. Halved treats the axes apart: HalvingFootprints lists the source pixels and weights for
 * each target column and row, and Average combines one of each into a pixel. It averages the
 * channels as they stand, so colours must be premultiplied beforehand.
 */
#include "host/graphics/Bitmap.h"

#include <algorithm>
#include <array>

#include "host/core/Exceptions.h"

namespace {

/// The pixels along one axis that a pixel of the halved picture covers, and how much of each.
struct Footprint {
    static constexpr int TotalWeight = 256;

    int first = 0;
    int count = 0;
    std::array<int, 3> weights{};
};

// Each target pixel covers length / half source pixels, at most 2, and so touches no more than 3.
// For a length of 5 there are 3 targets, and the middle one takes pixels 1 to 3 with weights 51,
// 153 and 52. A length of 0 gives an empty list.
std::vector<Footprint> HalvingFootprints(int length) {
    const int half = (length + 1) / 2;
    std::vector<Footprint> footprints(half);
    for (int i = 0; i < half; ++i) {
        // In units of 1/half of a source pixel, so that every edge is a whole number.
        const int start = i * length;
        Footprint& footprint = footprints[i];
        footprint.first = start / half;
        for (int covered = 0; covered < Footprint::TotalWeight; ++footprint.count) {
            const int reach = std::min((footprint.first + footprint.count + 1) * half - start, length);
            // The weight is the running total less what was already given out, so rounding never
            // adds up and the sum is exactly 256, which ends the loop.
            footprint.weights[footprint.count] = reach * Footprint::TotalWeight / length - covered;
            covered += footprint.weights[footprint.count];
        }
    }
    return footprints;
}

Pixel Average(const Bitmap& bitmap, const Footprint& across, const Footprint& down) {
    constexpr int Total = Footprint::TotalWeight * Footprint::TotalWeight;
    // Starting from half of the total rounds to the nearest. Full alpha sums to 255 * 65536 +
    // 32768, which fits an int and gives 255 again, so an opaque picture stays opaque when halved.
    int r = Total / 2, g = Total / 2, b = Total / 2, a = Total / 2;
    for (int y = 0; y < down.count; ++y) {
        const Pixel* const row = &bitmap.At(across.first, down.first + y);
        for (int x = 0; x < across.count; ++x) {
            const int weight = across.weights[x] * down.weights[y];
            r += row[x].r * weight;
            g += row[x].g * weight;
            b += row[x].b * weight;
            a += row[x].a * weight;
        }
    }
    const auto part = [](int sum) { return static_cast<std::uint8_t>(sum / Total); };
    return {part(r), part(g), part(b), part(a)};
}

} // namespace

Bitmap::Bitmap(Vec2i size, Pixel fill) : size_(size) {
    if (size.x < 0 || size.y < 0) throw ArgumentOutOfRangeException("A bitmap's size cannot be negative.");
    // The index just past the last row is the number of pixels. It depends on `size_`, which is
    // already set.
    pixels_.assign(IndexOf(0, size.y), fill);
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        const auto scale = [&](int part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels_) {
        // Alpha 0 would divide by zero, and its colour is lost anyway.
        if (pixel.a == 255 || pixel.a == 0) continue;
        // The way back is not exact: 200 at alpha 128 was stored as 100 and returns as 199. The
        // limit of 255 keeps a colour greater than its alpha from wrapping round.
        const auto scale = [&](int part) {
            return static_cast<std::uint8_t>(std::min((part * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::Cropped(Vec2i min, Vec2i max) const {
    Bitmap part(max - min);
    // Without a column there is no pixel whose address could be taken.
    if (part.width() == 0) return part;
    for (int y = 0; y < part.height(); ++y) std::copy_n(&At(min.x, min.y + y), part.width(), &part.At(0, y));
    return part;
}

Bitmap Bitmap::Halved() const {
    const std::vector<Footprint> columns = HalvingFootprints(size_.x);
    const std::vector<Footprint> rows = HalvingFootprints(size_.y);
    Bitmap half((size_ + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) half.At(x, y) = Average(*this, columns[x], rows[y]);
    }
    return half;
}
