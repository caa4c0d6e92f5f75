#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/core/Math.h"

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Unlike the screen's, its rows count from the top. Alpha is straight unless the
/// holder says otherwise.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});

    Vec2i size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }

    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    bool IsOpaque() const;

    /// Multiplies each colour by its alpha, after which pixels can be averaged without dark fringes.
    void Premultiply();
    void Unpremultiply();

    /// The part from `min` up to but not including `max`, which must lie inside.
    Bitmap Cropped(Vec2i min, Vec2i max) const;

    /// The whole of a premultiplied picture at half the size, rounded up.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    Vec2i size_{0, 0};
    std::vector<Pixel> pixels_;
};
