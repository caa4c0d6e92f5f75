/*
 * Draws a DrawList with SDL's renderer, and in a window repaints only what differs from the list
 * kept in shown_. PaintWindow finds the changed areas, paints them and returns what must be shown;
 * Capture paints into a texture and reads it back. Both end in Paint, which sends each area
 * through DrawRun, where masked batches take a detour through layers. Paint sets list_, scale_ and
 * pixelSize_, which the drawing methods read, so recordings used by a list must be painted before
 * that list is.
 */
#include "host/desktop/SdlPainter.h"

#include <algorithm>
#include <numeric>

#include "host/core/Exceptions.h"
#include "host/graphics/Texture.h"

namespace {

SDL_BlendMode Blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The source is added as it is, its colour being already multiplied by its alpha, and what lies
// below is scaled by the rest: under alpha 0.25 it keeps 0.75.
SDL_BlendMode PremultipliedOver() {
    return Blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Adds nothing of the source and only scales what is there by the source's alpha. Where a shape
// has alpha 0.25, Inside leaves a quarter of the content and Outside three quarters.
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
    // A hole {2, 3, 4, 5} in {0, 0, 10, 10} gives {0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5} and
    // {6, 3, 4, 5}. They do not overlap, so translucent content drawn strip by strip is blended
    // once. Strips may be empty.
    const int right = hole.x + hole.w, bottom = hole.y + hole.h;
    return {{{area.x, area.y, area.w, hole.y - area.y},
             {area.x, bottom, area.w, area.y + area.h - bottom},
             {area.x, hole.y, hole.x - area.x, hole.h},
             {right, hole.y, area.x + area.w - right, hole.h}}};
}

// The comparison is exact. A quad that narrowly fails it only loses the shortcut in FindCover and
// is still drawn correctly.
bool IsUpright(const DrawList::Quad& quad) {
    return quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
}

std::int64_t AreaOf(const SDL_Rect& rect) {
    return std::int64_t{rect.w} * rect.h;
}

SDL_Rect Around(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect around;
    SDL_UnionRect(&a, &b, &around);
    return around;
}

std::uint64_t VersionOf(const DrawList::Batch& batch) {
    return batch.texture ? batch.texture->version() : 0;
}

/// How much of the picture may change before it is quicker to draw it all again than to draw each change
/// with everything under it.
constexpr double MostChanged = 0.5;

/// Beyond this many changes, one rectangle around them all is drawn.
constexpr std::size_t MostChanges = 32;

/// Two changes are drawn as one when the rectangle round both is at most this many pixels more.
constexpr std::int64_t MergeSlack = 48 * 48;

} // namespace

Vec2i SdlPainter::PixelSize(Vec2i size, float scale) {
    // Rounded down, so that the picture covers every pixel; the slack forgives the float's last digit.
    constexpr float Slack = 0.01f;
    // A product of 599.9999 still gives 600, while 599.9 gives 599.
    return glm::max(Vec2i(Vec2(size) * scale + Slack), 1);
}

std::span<const SDL_Rect> SdlPainter::PaintWindow(const DrawList& list, Vec2i corner, float scale,
                                                  bool isExposed) {
    // Painting a recording goes through Paint and overwrites list_, scale_ and pixelSize_, so it
    // comes before they are set for this list. It also fills recorded_, which FindChanges reads.
    PaintRecordingsIn(list);
    list_ = &list;
    scale_ = scale;
    pixelSize_ = PixelSize(list.size(), scale);
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_Rect window{};
    SDL_GetRendererOutputSize(&renderer_, &window.w, &window.h);
    // May empty shown_, so it has to run before FindChanges compares against it.
    const Surface picture = WindowPicture({window.w, window.h}, corner);

    const SDL_Rect whole{0, 0, pixelSize_.x, pixelSize_.y};
    // No value means that everything is drawn anew; an empty span means that the picture is the
    // same. The span refers to changes_ and holds until that is next altered.
    const std::optional<std::span<const SDL_Rect>> changes = FindChanges();
    // Cleared only now, so that textures recorded during a Capture since the last frame have
    // counted as changed too.
    recorded_.clear();
    shownAreas_.clear();
    if (changes && changes->empty() && !isExposed) return shownAreas_;
    Paint(list, scale, picture, changes.value_or(std::span(&whole, 1)));
    Keep({window.w, window.h}, corner);

    // A kept back buffer still holds its bars unless the whole picture is redrawn. One that is
    // swapped must be filled again each time.
    if (!changes || !isBackBufferKept_) {
        for (const SDL_Rect& bar : StripsAround({corner.x, corner.y, whole.w, whole.h}, window))
            Erase({}, bar);
    }
    if (!isBackBufferKept_) CopyLayer(picture, {.corner = corner}, whole, SDL_BLENDMODE_NONE);
    // After an exposure the whole window is shown, even if only a few areas were drawn, since the
    // buffer still holds the rest.
    if (!changes || !isBackBufferKept_ || isExposed) {
        shownAreas_.push_back(window);
    } else {
        for (const SDL_Rect& change : *changes)
            shownAreas_.push_back({change.x + corner.x, change.y + corner.y, change.w, change.h});
    }
    return shownAreas_;
}

void SdlPainter::Keep(Vec2i window, Vec2i corner) {
    // Assigned in place, so that the storage is kept too.
    shown_.list = *list_;
    shown_.versions.clear();
    // The kept list points to the same textures as the next one will, so it cannot tell that their
    // content has moved on; the versions are noted apart for that.
    for (const DrawList::Batch& batch : list_->batches()) shown_.versions.push_back(VersionOf(batch));
    shown_.scale = scale_;
    shown_.window = window;
    shown_.corner = corner;
}

SdlPainter::Surface SdlPainter::WindowPicture(Vec2i window, Vec2i corner) {
    // The picture is drawn straight into the back buffer here. Another window size or corner makes
    // the old content useless, so it is forgotten.
    if (isBackBufferKept_) {
        if (shown_.window != window || shown_.corner != corner) shown_ = {};
        return {.corner = corner};
    }
    if (frame_.size != pixelSize_) {
        frame_ = {textures_.CreateTarget(pixelSize_), pixelSize_};
        // Copied pixel for pixel, so smoothing would only cost time.
        SDL_SetTextureScaleMode(frame_.texture.get(), SDL_ScaleModeNearest);
        // The new texture holds nothing yet, so no earlier frame may be compared with it.
        shown_ = {};
    }
    return {.target = frame_.texture.get()};
}

Bitmap SdlPainter::Capture(const DrawList& list) {
    const Picture picture = PaintPicture(list);
    Bitmap bitmap(pixelSize_);
    // Drawing masks may have left a layer as the target, so the picture is selected again before
    // it is read.
    SDL_SetRenderTarget(&renderer_, picture.texture.get());
    if (SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                             bitmap.width() * static_cast<int>(sizeof(Pixel))) != 0)
        throw Exception(std::string("The picture could not be read back: ") + SDL_GetError());
    bitmap.Unpremultiply();
    return bitmap;
}

// Works from the inside out: PaintPicture first paints the recordings that the recording itself
// uses. The finished texture then goes to the cache as the content of the batch's texture.
void SdlPainter::PaintRecordingsIn(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        if (const auto recording = batch.texture ? batch.texture->TakeRecording() : nullptr) {
            Picture picture = PaintPicture(*recording);
            textures_.Adopt(batch.texture, std::move(picture.texture), picture.isOpaque);
            recorded_.push_back(batch.texture.get());
        }
    }
}

SdlPainter::Picture SdlPainter::PaintPicture(const DrawList& list) {
    PaintRecordingsIn(list);
    const Vec2i size = PixelSize(list.size(), list.pixelScale());
    SdlHandle<SDL_Texture> texture = textures_.CreateTarget(size);
    const SDL_Rect whole{0, 0, size.x, size.y};
    const bool isOpaque = Paint(list, list.pixelScale(), {.target = texture.get()}, std::span(&whole, 1));
    return {std::move(texture), isOpaque};
}

bool SdlPainter::Paint(const DrawList& list, float scale, const Surface& surface,
                       std::span<const SDL_Rect> areas) {
    list_ = &list;
    scale_ = scale;
    pixelSize_ = PixelSize(list.size(), scale);
    // Whatever lies under an opaque batch that fills the picture is not drawn: with 10 batches and
    // a cover at 6, only 6 to 9 are. Without a cover, old pixels must be erased first. The result
    // also tells the caller whether the picture is opaque.
    const std::optional<std::uint32_t> cover = FindCover();
    for (const SDL_Rect& area : areas) {
        if (!cover) Erase(surface, area);
        DrawRun({cover.value_or(0), static_cast<std::uint32_t>(list.batches().size()), 0}, surface, area);
    }
    return cover.has_value();
}

std::optional<std::span<const SDL_Rect>> SdlPainter::FindChanges() {
    const DrawList& was = shown_.list;
    const DrawList& is = *list_;
    // A change in the number of batches or in the masks moves what stands behind what; it is not followed.
    if (shown_.scale != scale_ || was.size() != is.size() || was.batches().size() != is.batches().size() ||
        !std::ranges::equal(was.masks(), is.masks()))
        return std::nullopt;

    changes_.clear();
    for (std::size_t i = 0; i < is.batches().size(); ++i) {
        const DrawList::Batch& before = was.batches()[i];
        const DrawList::Batch& now = is.batches()[i];
        const std::span<const DrawList::Quad> quadsBefore = was.QuadsOf(before), quadsNow = is.QuadsOf(now);
        // The same texture object may hold a new picture, which comparing pointers would miss.
        const bool isRepainted = shown_.versions[i] != VersionOf(now) ||
                                 std::ranges::find(recorded_, now.texture.get()) != recorded_.end();
        if (isRepainted || before.texture != now.texture || before.halvings != now.halvings ||
            before.clip != now.clip || before.quadCount != now.quadCount) {
            // Both the old and the new places count: the old one must show again what was behind
            // it.
            for (const DrawList::Quad& quad : quadsBefore) AddChange(quad, before.clip);
            for (const DrawList::Quad& quad : quadsNow) AddChange(quad, now.clip);
        } else {
            for (std::size_t q = 0; q < quadsNow.size(); ++q) {
                if (quadsBefore[q] == quadsNow[q]) continue;
                AddChange(quadsBefore[q], before.clip);
                AddChange(quadsNow[q], now.clip);
            }
        }
    }
    MergeChanges();

    std::int64_t changed = 0;
    for (const SDL_Rect& change : changes_) changed += AreaOf(change);
    // In a picture of 1000x800, more than 400000 changed pixels mean a full redraw. Overlaps count
    // twice, which can only bring that on sooner.
    if (static_cast<double>(changed) > MostChanged * pixelSize_.x * pixelSize_.y) return std::nullopt;
    return changes_;
}

void SdlPainter::AddChange(const DrawList::Quad& quad, const Rect& clip) {
    const SDL_Rect change = PixelsAround(DrawList::BoundsOf(quad).Intersection(clip));
    if (!SDL_RectEmpty(&change)) changes_.push_back(change);
}

void SdlPainter::MergeChanges() {
    if (changes_.size() > MostChanges) {
        const SDL_Rect around = std::accumulate(changes_.begin() + 1, changes_.end(), changes_[0], Around);
        changes_.assign(1, around);
        return;
    }
    // Changes may overlap: each is drawn whole, so one drawn twice comes out the same.
    for (bool hasMerged = true; hasMerged;) {
        hasMerged = false;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            for (std::size_t j = i + 1; j < changes_.size(); ++j) {
                const SDL_Rect around = Around(changes_[i], changes_[j]);
                // Two 10x10 changes may share up to 2504 pixels: in a 100x10 row they become one,
                // at opposite corners of 60x60 they stay two.
                if (AreaOf(around) > AreaOf(changes_[i]) + AreaOf(changes_[j]) + MergeSlack) continue;
                changes_[i] = around;
                changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(j));
                hasMerged = true;
                // The next change has moved into place j and must be looked at too.
                --j;
            }
        }
    }
}

std::optional<std::uint32_t> SdlPainter::FindCover() {
    // Searches from the top down, since the topmost cover hides the most.
    for (auto i = static_cast<std::uint32_t>(list_->batches().size()); i-- > 0;) {
        const DrawList::Batch& batch = list_->batches()[i];
        const auto fillsPicture = [&](const DrawList::Quad& quad) {
            if (!IsUpright(quad)) return false;
            const SDL_Rect filled = ToPixels(DrawList::BoundsOf(quad).Intersection(batch.clip));
            return Vec2i(filled.w, filled.h) == pixelSize_;
        };
        // A batch in a mask's shape or content reaches the picture only through a layer, cut by
        // the mask, so it cannot serve as a cover.
        const auto holdsBatch = [i](const DrawList::Mask& mask) { return mask.shape <= i && i < mask.end; };
        if (std::ranges::any_of(list_->QuadsOf(batch), fillsPicture) &&
            std::ranges::none_of(list_->masks(), holdsBatch) && IsOpaque(batch))
            return i;
    }
    return std::nullopt;
}

// The answer decides whether a batch may serve as a cover and whether DrawBatch may overwrite
// without blending.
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
    // Starting at run.firstMask keeps DrawMasked from meeting its own mask again: the shape's run
    // begins at that mask's first batch and would otherwise recurse without end.
    std::size_t mask = run.firstMask;
    for (std::uint32_t i = run.first; i < run.end;) {
        while (mask < masks.size() && masks[mask].shape < i) ++mask;
        if (mask < masks.size() && masks[mask].shape == i) {
            DrawMasked(mask, surface, area);
            // Jumps over the shape and the content, which DrawMasked has dealt with; masks nested
            // in them are then skipped by the loop above.
            i = masks[mask].end;
        } else {
            DrawBatch(list_->batches()[i++], surface, area);
        }
    }
}

void SdlPainter::DrawMasked(std::size_t maskIndex, const Surface& surface, const SDL_Rect& area) {
    const DrawList::Mask& mask = list_->masks()[maskIndex];
    // With shape 2, content 3 and end 6, batch 2 is the shape and batches 3 to 5 are the content.
    const Run shape{mask.shape, mask.content, maskIndex + 1};
    const Run content{mask.content, mask.end, maskIndex + 1};
    const SDL_Rect shaped = Overlap(ToPixels(mask.shapeBounds), area);
    if (SDL_RectEmpty(&shaped)) {
        // Where the shape does not reach, an outside mask hides nothing and an inside mask hides
        // everything.
        if (mask.side == MaskSide::Outside) DrawRun(content, surface, area);
        return;
    }
    if (mask.side == MaskSide::Outside) {
        // Around the shape the content is drawn directly, so layers are needed only for the part
        // that they share.
        for (const SDL_Rect& strip : StripsAround(shaped, area)) DrawRun(content, surface, strip);
    }
    const Surface contentLayer = DrawIntoLayer(content, surface.layersInUse, shaped);
    // The shape takes the layer after the content's, so that neither overwrites the other or a
    // layer that an outer mask is using.
    const Surface shapeLayer = DrawIntoLayer(shape, contentLayer.layersInUse, shaped);
    CopyLayer(shapeLayer, contentLayer, shaped, Keeping(mask.side));
    CopyLayer(contentLayer, surface, shaped, PremultipliedOver());
}

SdlPainter::Surface SdlPainter::DrawIntoLayer(Run run, std::size_t index, const SDL_Rect& area) {
    if (index == layers_.size()) layers_.emplace_back();
    // Layers grow and do not shrink, side by side: one that served 800x600 and then 600x900
    // becomes 800x900. Drawing lists of different sizes in turn thus does not make new textures
    // each time.
    const Vec2i size = glm::max(layers_[index].size, pixelSize_);
    if (layers_[index].size != size) layers_[index] = {textures_.CreateTarget(size), size};

    const Surface layer{.target = layers_[index].texture.get(), .layersInUse = index + 1};
    // Only this area is cleared. The rest may hold remains of earlier use, so a layer must be
    // copied out within the same area.
    Erase(layer, area);
    DrawRun(run, layer, area);
    return layer;
}

void SdlPainter::DrawBatch(const DrawList::Batch& batch, const Surface& surface, const SDL_Rect& area) {
    const SDL_Rect clip = Overlap(ToPixels(batch.clip), area);
    if (SDL_RectEmpty(&clip)) return;
    SDL_Texture* const texture = CopyFor(batch).texture;
    // Without its texture the batch would come out as plain coloured quads, so it is left out.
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
    // The indices depend only on a quad's number, so they are kept between batches and extended
    // when one has more quads. Quad 2 gets 8, 9, 10, 8, 10, 11.
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }

    Select(surface, clip);
    const SDL_BlendMode mode = IsOpaque(batch) ? SDL_BLENDMODE_NONE : PremultipliedOver();
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), quadCount * 4, indices_.data(), quadCount * 6);
}

void SdlPainter::CopyLayer(const Surface& from, const Surface& to, const SDL_Rect& area, SDL_BlendMode mode) {
    // Layers use the picture's own pixels, so the area is the same in both; only the destination
    // is moved by its surface's corner.
    const SDL_Rect destination = Select(to, area);
    SDL_SetTextureBlendMode(from.target, mode);
    SDL_RenderCopy(&renderer_, from.target, &area, &destination);
}

void SdlPainter::Erase(const Surface& surface, const SDL_Rect& area) {
    if (SDL_RectEmpty(&area)) return;
    const SDL_Rect erased = Select(surface, area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    // The window is erased to opaque black, which also makes the bars. Textures become
    // transparent, so that layers and captures keep empty places empty. Blending is off, or alpha
    // 0 would change nothing.
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, surface.target ? 0 : 255);
    SDL_RenderFillRect(&renderer_, &erased);
}

SDL_Rect SdlPainter::Select(const Surface& surface, const SDL_Rect& area) {
    const SDL_Rect onSurface{area.x + surface.corner.x, area.y + surface.corner.y, area.w, area.h};
    SDL_SetRenderTarget(&renderer_, surface.target);
    // The clip must follow the target, because SDL changes the clip along with it.
    SDL_RenderSetClipRect(&renderer_, &onSurface);
    return onSurface;
}

Vec2 SdlPainter::ToPixels(Vec2 point) const {
    // Lists count y upwards and SDL downwards: at scale 3 in a picture 1200 high, (200, 300)
    // becomes (600, 300).
    return {point.x * scale_, static_cast<float>(pixelSize_.y) - point.y * scale_};
}

SDL_Rect SdlPainter::ToPixels(const Rect& rect) const {
    const auto nearestEdge = [this](Vec2 point) {
        // Each edge is rounded by itself, so rectangles that share an edge leave no gap and do not
        // overlap: 10.4 to 20.6 becomes 10 to 21. The clamp makes whatever lies outside the
        // picture empty.
        return Vec2i(glm::clamp(ToPixels(point), Vec2(0), Vec2(pixelSize_)) + 0.5f);
    };
    const Vec2i min = nearestEdge({rect.min.x, rect.max.y}), max = nearestEdge({rect.max.x, rect.min.y});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

SDL_Rect SdlPainter::PixelsAround(const Rect& rect) const {
    if (rect.isEmpty()) return {};
    // A pixel more each way, for what smooth scaling takes from beyond a pixel's middle.
    const Vec2 topLeft = ToPixels(Vec2(rect.min.x, rect.max.y)),
               bottomRight = ToPixels(Vec2(rect.max.x, rect.min.y));
    // Rounds outwards, unlike ToPixels: 10.4 to 20.6 becomes 9 to 22, cut to the picture.
    const Vec2i min = glm::max(Vec2i(glm::floor(topLeft)) - 1, 0);
    const Vec2i max = glm::min(Vec2i(glm::ceil(bottomRight)) + 1, pixelSize_);
    return {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}
