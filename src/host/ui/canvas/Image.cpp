/*
 * Draws sprites and textures into their rectangle. Both types share `AddFitted` for keeping
 * proportions, while a stretched sprite goes through slicing so that its border is respected.
 */
#include "host/ui/canvas/Image.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"

namespace {

void AddFitted(DrawList& list, const std::shared_ptr<Texture>& texture, ImageFit fit, const Rect& rect,
               const Affine& toScreen, Color color, Blend blend) {
    if (!texture || rect.isEmpty()) return;
    if (fit == ImageFit::Stretch) return list.AddImage(texture, rect, toScreen, color, blend);

    const Vec2 pixels = texture->size();
    // Canvas units per pixel along each axis. The smaller keeps the whole texture inside, and the
    // larger leaves no gap.
    const Vec2 scales = rect.size() / pixels;
    const float scale =
        fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    // The fraction of the texture that stays visible, around its centre. For 200x100 pixels in a
    // 100x100 rectangle the scales are 0.5 and 1. `Contain` takes 0.5 and shows everything at
    // 100x50; `Cover` takes 1, places the texture at 200x100 and shows the middle half of its
    // width.
    const Rect shownPart = Rect::FromCenter(Vec2(0.5f), glm::min(scales / scale, Vec2(1)));
    list.AddImagePart(texture, Rect::FromCenter(rect.center(), pixels * scale), shownPart, toScreen, color,
                      blend);
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("borderScale", &Image::borderScale)
        .Field("blend", &Image::blend)
        .Operation("SetSprite", &Image::SetSprite);
}

void Image::Draw(DrawList& list, const Affine& toScreen, Color shownColor) {
    const Rect& rect = rectTransform().rect();
    if (rect.isEmpty()) return;
    if (!sprite) {
        list.AddRect(rect, toScreen, shownColor, blend);
    } else if (fit == ImageFit::Stretch) {
        list.AddSliced(*sprite, rect, borderScale, toScreen, shownColor, blend);
    } else {
        AddFitted(list, sprite->texture(), fit, rect, toScreen, shownColor, blend);
    }
}

void TextureImage::Describe(TypeBuilder<TextureImage>& type) {
    type.Base<Graphic>().Field("fit", &TextureImage::fit);
}

void TextureImage::Draw(DrawList& list, const Affine& toScreen, Color shownColor) {
    AddFitted(list, texture, fit, rectTransform().rect(), toScreen, shownColor, Blend::Normal);
}
