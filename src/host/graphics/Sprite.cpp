#include "host/graphics/Sprite.h"

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void Sprite::LoadPayload(Bytes png) {
    texture_ = Texture::FromPng(std::move(png));
}

void Sprite::Check() const {
    if (pixelsPerUnit <= 0) throw ContentException("pixelsPerUnit must be above 0");
    const Vec2 size = pixelSize();
    if (texture_ && (border.total().x > size.x || border.total().y > size.y))
        throw ContentException(
            fmt::format("the border must fit in the picture's {} by {} pixels", size.x, size.y));
}
