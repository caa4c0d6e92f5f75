#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/core/Bytes.h"
#include "host/graphics/Bitmap.h"

class DrawList;

/// A picture that can be drawn. It costs the display nothing until the first time it is, and the display
/// lets go of its copy when the texture dies.
class Texture {
public:
    /// Bitmap pixels from `min` up to but not including `max`.
    struct Region {
        Vec2i min{0, 0}, max{0, 0};
    };

    /// Reads only the header, and throws `PictureException` when that is bad. Bytes from outside the game
    /// are better given to `Png::Decode`, which finds damage at once.
    static std::shared_ptr<Texture> FromPng(Bytes png);

    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

    /// What the list shows, over transparency.
    static std::shared_ptr<Texture> FromRecording(DrawList recording);

    ~Texture();

    Vec2i size() const { return size_; }

    /// Counts the textures that `Assign` has given another size, in every host.
    static std::uint64_t resizeCount();

    /// Shows another picture, of any size, wherever this texture is used.
    void Assign(Bitmap bitmap);

    /// The pixels of a texture made from a bitmap, for the caller to change inside `region` at once.
    Bitmap& Edit(Region region);

    /// A copy of the picture. That of a recording comes from the display, at the display's resolution.
    static Bitmap ReadPixels(const std::shared_ptr<Texture>& texture);

    // The rest is for the display.

    /// Goes up with every change.
    std::uint64_t version() const { return version_; }

    /// Null unless the texture was made from, or assigned, a bitmap.
    const Bitmap* bitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }

    /// Empty unless the texture was made from a PNG.
    BytesView png() const { return png_; }

    /// Hands a recording over, once, so that the textures in it can go as soon as it has been drawn.
    std::unique_ptr<DrawList> TakeRecording();

    /// What has changed since the last call.
    std::optional<Region> TakeChangedRegion();

private:
    explicit Texture(Vec2i size);

    Vec2i size_;
    std::uint64_t version_ = 0;
    std::optional<Region> changed_;

    // One of these is the source.
    Bytes png_;
    std::optional<Bitmap> bitmap_;
    std::unique_ptr<DrawList> recording_;
};
