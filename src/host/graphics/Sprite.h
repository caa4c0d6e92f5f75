#pragma once

#include <memory>

#include "host/core/Asset.h"
#include "host/graphics/Texture.h"

/// A picture, with how it sits in the world. Its payload is a PNG. Its fields are set before anything draws
/// it: a renderer that keeps its drawing reads them again only when it draws afresh.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
    Sprite(const Sprite&) = default;
    Sprite& operator=(const Sprite&) = default;
    ~Sprite() override;

    /// Counts the pictures loaded and the sprites destroyed, in every host: a drawing kept from one frame to
    /// the next holds only while this stands still.
    static std::uint64_t changeCount();

    /// The point that stands on the object, as fractions of the way across and up.
    Vec2 pivot{0.5f, 0.5f};

    /// The pixels on each side that slicing does not stretch.
    Insets border;
    float pixelsPerUnit = 100;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    Vec2 pixelSize() const { return texture_ ? Vec2(texture_->size()) : Vec2(0); }

    /// In world units.
    Vec2 size() const { return pixelSize() / pixelsPerUnit; }

    /// Where the sprite lies at that size when its pivot is at the origin.
    Rect RectAround(Vec2 size) const { return {-pivot * size, (1.0f - pivot) * size}; }
    Rect rect() const { return RectAround(size()); }

    void LoadPayload(Bytes png) override;
    void Check() const override;

private:
    std::shared_ptr<Texture> texture_;
};
