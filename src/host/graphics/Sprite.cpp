/*
 * Loads a sprite's picture, checks its fields and keeps a process-wide count that tells holders of
 * old drawings to renew them.
 */
#include "host/graphics/Sprite.h"

#include <atomic>

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

namespace {

// A picture may be loaded away from the main thread.
std::atomic<std::uint64_t> changes{0};

} // namespace

Sprite::~Sprite() {
    // Temporary copies count as well. Relaxed order suffices for the number itself, but publishes
    // no other data to the reader.
    changes.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Sprite::changeCount() {
    return changes.load(std::memory_order_relaxed);
}

void Sprite::LoadPayload(Bytes png) {
    texture_ = Texture::FromPng(std::move(png));
    changes.fetch_add(1, std::memory_order_relaxed);
}

void Sprite::Check() const {
    if (pixelsPerUnit <= 0) throw ContentException("pixelsPerUnit must be above 0");
    const Vec2 size = pixelSize();
    // A border may fill the picture exactly: 10 and 10 fit in a width of 20.
    if (texture_ && (border.total().x > size.x || border.total().y > size.y))
        throw ContentException(
            fmt::format("the border must fit in the picture's {} by {} pixels", size.x, size.y));
}
