#pragma once

#include <memory>

#include "host/graphics/DrawList.h"
#include "host/ui/canvas/Graphic.h"

enum class ImageFit {
    /// Fills the rectangle. A sprite's border keeps its thickness.
    Stretch,
    /// As large as fits inside, in proportion and centred.
    Contain,
    /// As small as fills the rectangle, in proportion and cropped to it.
    Cover,
};
ENUM_NAMES(ImageFit, Stretch, Contain, Cover)

/// A sprite in a rectangle; with no sprite, a rectangle of plain colour.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;

    /// Canvas units to a pixel of the sprite's border.
    float borderScale = 1;
    Blend blend = Blend::Normal;

    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }

    void Draw(DrawList& list, const Affine& toScreen, Color shownColor) override;
};

/// A texture that was made while the game ran, such as a camera's still. With none it draws nothing.
class TextureImage final : public Graphic {
public:
    static void Describe(TypeBuilder<TextureImage>& type);

    std::shared_ptr<Texture> texture;
    ImageFit fit = ImageFit::Stretch;

    void Draw(DrawList& list, const Affine& toScreen, Color shownColor) override;
};
