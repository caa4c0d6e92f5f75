#include "host/desktop/SdlPainter.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/graphics/Texture.h"

namespace {

SDL_BlendMode Blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode PremultipliedOver() {
    return Blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode Keeping(MaskSide side) {
    return Blending(SDL_BLENDFACTOR_ZERO, side == MaskSide::Inside ? SDL_BLENDFACTOR_SRC_ALPHA
                                                                   : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

/// All zero when they do not meet.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect overlap;
    return SDL_IntersectRect(&a, &b, &overlap) ? overlap : SDL_Rect{};
}

/// The four strips of `area` around a hole that lies inside it.
std::array<SDL_Rect, 4> StripsAround(const SDL_Rect& hole, const SDL_Rect& area) {
    const int right = hole.x + hole.w, bottom = hole.y + hole.h;
    return {{{area.x, area.y, area.w, hole.y - area.y},
             {area.x, bottom, area.w, area.y + area.h - bottom},
             {area.x, hole.y, hole.x - area.x, hole.h},
             {right, hole.y, area.x + area.w - right, hole.h}}};
}

bool IsUpright(const DrawList::Quad& quad) {
    return quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
}

} // namespace

Vec2i SdlPainter::PixelSize(Vec2i size, float scale) {
    // Rounded down, so that the picture covers every pixel; the slack forgives the float's last digit.
    constexpr float Slack = 0.01f;
    return glm::max(Vec2i(Vec2(size) * scale + Slack), 1);
}

void SdlPainter::PaintWindow(const DrawList& list, Vec2i corner, float scale) {
    PaintRecordingsIn(list);
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_Rect window{};
    SDL_GetRendererOutputSize(&renderer_, &window.w, &window.h);
    const Vec2i size = PixelSize(list.size(), scale);
    for (const SDL_Rect& bar : StripsAround({corner.x, corner.y, size.x, size.y}, window)) Erase({}, bar);
    Paint(list, scale, {.corner = corner});
}

Bitmap SdlPainter::Capture(const DrawList& list) {
    const Picture picture = PaintPicture(list);
    Bitmap bitmap(pixelSize_);
    SDL_SetRenderTarget(&renderer_, picture.texture.get());
    if (SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                             bitmap.width() * static_cast<int>(sizeof(Pixel))) != 0)
        throw Exception(std::string("The picture could not be read back: ") + SDL_GetError());
    bitmap.Unpremultiply();
    return bitmap;
}

void SdlPainter::PaintRecordingsIn(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        if (const auto recording = batch.texture ? batch.texture->TakeRecording() : nullptr) {
            Picture picture = PaintPicture(*recording);
            textures_.Adopt(batch.texture, std::move(picture.texture), picture.isOpaque);
        }
    }
}

SdlPainter::Picture SdlPainter::PaintPicture(const DrawList& list) {
    PaintRecordingsIn(list);
    SdlHandle<SDL_Texture> texture = textures_.CreateTarget(PixelSize(list.size(), list.pixelScale()));
    const bool isOpaque = Paint(list, list.pixelScale(), {.target = texture.get()});
    return {std::move(texture), isOpaque};
}

bool SdlPainter::Paint(const DrawList& list, float scale, const Surface& surface) {
    list_ = &list;
    scale_ = scale;
    pixelSize_ = PixelSize(list.size(), scale);
    const SDL_Rect whole{0, 0, pixelSize_.x, pixelSize_.y};
    const std::optional<std::uint32_t> cover = FindCover();
    if (!cover) Erase(surface, whole);
    DrawRun({cover.value_or(0), static_cast<std::uint32_t>(list.batches().size()), 0}, surface, whole);
    return cover.has_value();
}

std::optional<std::uint32_t> SdlPainter::FindCover() {
    for (auto i = static_cast<std::uint32_t>(list_->batches().size()); i-- > 0;) {
        const DrawList::Batch& batch = list_->batches()[i];
        const auto fillsPicture = [&](const DrawList::Quad& quad) {
            if (!IsUpright(quad)) return false;
            const SDL_Rect filled = ToPixels(DrawList::BoundsOf(quad).Intersection(batch.clip));
            return Vec2i(filled.w, filled.h) == pixelSize_;
        };
        const auto holdsBatch = [i](const DrawList::Mask& mask) { return mask.shape <= i && i < mask.end; };
        if (std::ranges::any_of(list_->QuadsOf(batch), fillsPicture) &&
            std::ranges::none_of(list_->masks(), holdsBatch) && IsOpaque(batch))
            return i;
    }
    return std::nullopt;
}

bool SdlPainter::IsOpaque(const DrawList::Batch& batch) {
    const auto hasFullAlpha = [](const DrawList::Quad& quad) { return quad[0].color.a == 255; };
    return std::ranges::all_of(list_->QuadsOf(batch), hasFullAlpha) && CopyFor(batch).isOpaque;
}

SdlTextureCache::Copy SdlPainter::CopyFor(const DrawList::Batch& batch) {
    if (!batch.texture) return {.isOpaque = true};
    return textures_.Get(batch.texture, batch.halvings, PixelSize(list_->size(), list_->pixelScale()));
}

void SdlPainter::DrawRun(Run run, const Surface& surface, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    const std::span<const DrawList::Mask> masks = list_->masks();
    std::size_t mask = run.firstMask;
    for (std::uint32_t i = run.first; i < run.end;) {
        while (mask < masks.size() && masks[mask].shape < i) ++mask;
        if (mask < masks.size() && masks[mask].shape == i) {
            DrawMasked(mask, surface, area);
            i = masks[mask].end;
        } else {
            DrawBatch(list_->batches()[i++], surface, area);
        }
    }
}

void SdlPainter::DrawMasked(std::size_t maskIndex, const Surface& surface, const SDL_Rect& area) {
    const DrawList::Mask& mask = list_->masks()[maskIndex];
    const Run shape{mask.shape, mask.content, maskIndex + 1};
    const Run content{mask.content, mask.end, maskIndex + 1};
    const SDL_Rect shaped = Overlap(ToPixels(mask.shapeBounds), area);
    if (SDL_RectEmpty(&shaped)) {
        if (mask.side == MaskSide::Outside) DrawRun(content, surface, area);
        return;
    }
    if (mask.side == MaskSide::Outside) {
        for (const SDL_Rect& strip : StripsAround(shaped, area)) DrawRun(content, surface, strip);
    }
    const Surface contentLayer = DrawIntoLayer(content, surface.layersInUse, shaped);
    const Surface shapeLayer = DrawIntoLayer(shape, contentLayer.layersInUse, shaped);
    CopyLayer(shapeLayer, contentLayer, shaped, Keeping(mask.side));
    CopyLayer(contentLayer, surface, shaped, PremultipliedOver());
}

SdlPainter::Surface SdlPainter::DrawIntoLayer(Run run, std::size_t index, const SDL_Rect& area) {
    if (index == layers_.size()) layers_.emplace_back();
    const Vec2i size = glm::max(layers_[index].size, pixelSize_);
    if (layers_[index].size != size) layers_[index] = {textures_.CreateTarget(size), size};

    const Surface layer{.target = layers_[index].texture.get(), .layersInUse = index + 1};
    Erase(layer, area);
    DrawRun(run, layer, area);
    return layer;
}

void SdlPainter::DrawBatch(const DrawList::Batch& batch, const Surface& surface, const SDL_Rect& area) {
    const SDL_Rect clip = Overlap(ToPixels(batch.clip), area);
    if (SDL_RectEmpty(&clip)) return;
    SDL_Texture* const texture = CopyFor(batch).texture;
    if (batch.texture && !texture) return;

    const Vec2 textureSize = batch.texture ? batch.texture->size() : Vec2i(1);
    vertices_.clear();
    for (const DrawList::Quad& quad : list_->QuadsOf(batch)) {
        for (const auto& [position, source, color] : quad) {
            const Vec2 at = ToPixels(position) + Vec2(surface.corner);
            const Vec2 uv = glm::clamp(source / textureSize, 0.0f, 1.0f);
            vertices_.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        }
    }
    const int quadCount = static_cast<int>(batch.quadCount);
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }

    Select(surface, clip);
    const SDL_BlendMode mode = IsOpaque(batch) ? SDL_BLENDMODE_NONE : PremultipliedOver();
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), quadCount * 4, indices_.data(), quadCount * 6);
}

void SdlPainter::CopyLayer(const Surface& from, const Surface& to, const SDL_Rect& area, SDL_BlendMode mode) {
    const SDL_Rect destination = Select(to, area);
    SDL_SetTextureBlendMode(from.target, mode);
    SDL_RenderCopy(&renderer_, from.target, &area, &destination);
}

void SdlPainter::Erase(const Surface& surface, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    const SDL_Rect erased = Select(surface, area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, surface.target ? 0 : 255);
    SDL_RenderFillRect(&renderer_, &erased);
}

SDL_Rect SdlPainter::Select(const Surface& surface, const SDL_Rect& area) {
    const SDL_Rect onSurface{area.x + surface.corner.x, area.y + surface.corner.y, area.w, area.h};
    SDL_SetRenderTarget(&renderer_, surface.target);
    SDL_RenderSetClipRect(&renderer_, &onSurface);
    return onSurface;
}

Vec2 SdlPainter::ToPixels(Vec2 point) const {
    return {point.x * scale_, static_cast<float>(pixelSize_.y) - point.y * scale_};
}

SDL_Rect SdlPainter::ToPixels(const Rect& rect) const {
    const auto nearestEdge = [this](Vec2 point) {
        return Vec2i(glm::clamp(ToPixels(point), Vec2(0), Vec2(pixelSize_)) + 0.5f);
    };
    const Vec2i min = nearestEdge({rect.min.x, rect.max.y}), max = nearestEdge({rect.max.x, rect.min.y});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
