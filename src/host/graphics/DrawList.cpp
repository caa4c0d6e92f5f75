/*
 * Turns shapes into textured quads in screen pixels and groups them into batches that share a
 * texture, a halving count and a clip. The shape methods work out colour and source, then go
 * through the private `Add`, which drops what cannot be seen and opens a batch when needed. Clips
 * and masks are nested scopes: each remembers the clip it found, closes the open batch and ends
 * with `Pop`. Runs copied from another list bypass that culling, which is why their clips must
 * match.
 */
#include "host/graphics/DrawList.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/graphics/Sprite.h"

namespace {

/// Unlike `Clamp01`, turns NaN into 0.
float Saturate(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Rounds by adding a half and truncating: (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0 with alpha
// 128, or alpha 0 if additive.
Pixel VertexColor(Color color, Blend blend) {
    const float alpha = Saturate(color.a) * 255;
    const auto round = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
    return {round(Saturate(color.r) * alpha), round(Saturate(color.g) * alpha),
            round(Saturate(color.b) * alpha), round(blend == Blend::Additive ? 0 : alpha)};
}

} // namespace

// Doubles the scale until it reaches the threshold and counts the steps: 0.2 goes to 0.4 and 0.8,
// so 2 halvings, while 0.6 needs none. A scale of 0 would never get there, so the cap ends the
// loop.
int DrawList::HalvingsAt(float scale) {
    // Just over a half: enlarging a halved picture a little looks better than shrinking the whole by 2.
    constexpr float SmallestSmoothScale = 0.55f;
    int halvings = 0;
    for (; scale < SmallestSmoothScale && halvings < MostHalvings; scale *= 2) ++halvings;
    return halvings;
}

Rect DrawList::BoundsOf(const Quad& q) {
    return {glm::min(glm::min(q[0].position, q[1].position), glm::min(q[2].position, q[3].position)),
            glm::max(glm::max(q[0].position, q[1].position), glm::max(q[2].position, q[3].position))};
}

void DrawList::Reset(Vec2i size, float pixelScale) {
    size_ = size;
    pixelScale_ = pixelScale;
    quads_.clear();
    batches_.clear();
    masks_.clear();
    clip_ = {.max = size};
    scopes_.clear();
    isBatchOpen_ = false;
}

void DrawList::AddRect(const Rect& rect, const Affine& toScreen, Color color, Blend blend) {
    Add(nullptr, 0, rect, {}, toScreen, VertexColor(color, blend));
}

void DrawList::AddLine(Vec2 from, Vec2 to, float thickness, Color color) {
    // A line without length has no direction to normalize.
    if (from == to) return;
    const Vec2 along = to - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * thickness;
    // In this unit box x runs from one end to the other, and y half the thickness to either side.
    AddRect({{0, -0.5f}, {1, 0.5f}}, {along, across, from}, color);
}

void DrawList::AddImage(const std::shared_ptr<Texture>& texture, const Rect& rect, const Affine& toScreen,
                        Color color, Blend blend) {
    if (!texture) return;
    const Vec2 size = texture->size();
    Add(texture, HalvingsUnder(toScreen, rect.size() / size), rect, {.max = size}, toScreen,
        VertexColor(color, blend));
}

void DrawList::AddImagePart(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& part,
                            const Affine& toScreen, Color color, Blend blend) {
    if (!texture || part.isEmpty()) return;
    const Vec2 size = texture->size();
    // `part` counts upwards but the source downwards, so the top edge gives the smaller y: 0.75 to
    // 1 of a 100-pixel picture is rows 0 to 25.
    const Rect source{Vec2(part.min.x, 1 - part.max.y) * size, Vec2(part.max.x, 1 - part.min.y) * size};
    Add(texture, HalvingsUnder(toScreen, rect.size() / size), {rect.At(part.min), rect.At(part.max)}, source,
        toScreen, VertexColor(color, blend));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Affine& toScreen,
                         Color color, Blend blend) {
    const Insets& border = sprite.border;
    if (border == Insets()) return AddImage(sprite.texture(), rect, toScreen, color, blend);
    if (!sprite.texture() || rect.isEmpty()) return;

    for (const int axis : {0, 1}) {
        // One factor serves both axes, and the tighter limit wins: a border of 40 pixels across a
        // rect 20 wide allows at most 0.5 units per pixel.
        if (border.total()[axis] > 0)
            unitsPerPixel = std::min(unitsPerPixel, rect.size()[axis] / border.total()[axis]);
    }
    const Vec2 near(border.left, border.bottom), far(border.right, border.top), size = sprite.pixelSize();
    const std::array<Vec2, 4> edges{rect.min, rect.min + near * unitsPerPixel, rect.max - far * unitsPerPixel,
                                    rect.max};
    const std::array<Vec2, 4> cuts{Vec2(0), near, size - far, size};

    // All nine pieces take the border's scale, so they can share one batch although the middle is
    // stretched differently.
    const int halvings = HalvingsUnder(toScreen, Vec2(unitsPerPixel));
    const Pixel vertexColor = VertexColor(color, blend);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect piece{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // Cuts count from the bottom, sources from the top: with a height of 100 and a bottom
            // border of 10, the lowest row reads 90 to 100.
            const Rect source{{cuts[x].x, size.y - cuts[y + 1].y}, {cuts[x + 1].x, size.y - cuts[y].y}};
            if (!piece.isEmpty()) Add(sprite.texture(), halvings, piece, source, toScreen, vertexColor);
        }
    }
}

void DrawList::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const TexturedQuad> quads,
                        const Affine& toScreen, Color tint) {
    Color color = Color::Clear();
    Pixel vertexColor;
    for (const TexturedQuad& quad : quads) {
        if (quad.color != color) {
            color = quad.color;
            vertexColor = VertexColor(color * tint, Blend::Normal);
        }
        Add(texture, 0, quad.rect, quad.source, toScreen, vertexColor);
    }
}

void DrawList::AddGradientQuad(const std::shared_ptr<Texture>& texture, const TexturedQuad& quad,
                               Color topColor, const Affine& toScreen) {
    const std::size_t index = quads_.size();
    Add(texture, 0, quad.rect, quad.source, toScreen, VertexColor(topColor, Blend::Normal));
    // `Add` may have left the quad out. Corners 0 and 1 are the lower two.
    if (index < quads_.size())
        quads_[index][0].color = quads_[index][1].color = VertexColor(quad.color, Blend::Normal);
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, int halvings, const Rect& rect,
                   const Rect& source, const Affine& toScreen, Pixel color) {
    if (color == Pixel()) return;
    // Each corner comes from its own coordinates alone, so neighbouring quads share their edges exactly.
    const Vec2 left = toScreen.x * rect.min.x, right = toScreen.x * rect.max.x;
    const Vec2 bottom = toScreen.y * rect.min.y + toScreen.origin,
               top = toScreen.y * rect.max.y + toScreen.origin;
    // The two parts of a corner vary independently, so the least sum is the sum of the least, even
    // when rotated or mirrored.
    const Rect bounds{glm::min(left, right) + glm::min(bottom, top),
                      glm::max(left, right) + glm::max(bottom, top)};
    const Vec2 shown = Rect{glm::max(bounds.min, clip_.min), glm::min(bounds.max, clip_.max)}.size();
    // Negated so that a NaN extent is dropped too.
    if (!(shown.x > 0 && shown.y > 0)) return;

    // The clip is not compared, because every change of it closes the batch.
    if (!isBatchOpen_ || batches_.back().texture != texture || batches_.back().halvings != halvings) {
        batches_.push_back({texture, halvings, clip_, static_cast<std::uint32_t>(quads_.size())});
        isBatchOpen_ = true;
    }
    ++batches_.back().quadCount;
    quads_.push_back({{{left + bottom, {source.min.x, source.max.y}, color},
                       {right + bottom, source.max, color},
                       {right + top, {source.max.x, source.min.y}, color},
                       {left + top, source.min, color}}});
}

// Say 10 quads stood at the mark. If the last batch starts at 8, two more quads in it give a run
// from 10; if it starts at 11, they are split between batches and there is no run.
std::optional<DrawList::Run> DrawList::RunSince(const Mark& mark) const {
    if (scopes_.size() != mark.scopeDepth || clip_ != mark.clip) return std::nullopt;
    const auto count = static_cast<std::uint32_t>(quads_.size()) - mark.quad;
    if (count == 0) {
        // Even without quads, a scope pushed and popped may have closed the batch, which an empty
        // run could not reproduce.
        if (batches_.size() != mark.batch || isBatchOpen_ != mark.isBatchOpen) return std::nullopt;
        return Run{mark.quad, 0, 0};
    }
    // A new batch, or the one that was open.
    if (batches_.back().firstQuad > mark.quad || batches_.size() > mark.batch + 1) return std::nullopt;
    return Run{mark.quad, count, static_cast<std::uint32_t>(batches_.size() - 1)};
}

bool DrawList::AddRun(const DrawList& from, const Run& run) {
    // An empty run's batch index is only a placeholder, so this returns before using it.
    if (run.quadCount == 0) return true;
    const Batch& source = from.batches_[run.batch];
    // The quads were culled against that clip, so under another some could be missing.
    if (source.clip != clip_) return false;
    if (!isBatchOpen_ || batches_.back().texture != source.texture ||
        batches_.back().halvings != source.halvings) {
        batches_.push_back(
            {source.texture, source.halvings, clip_, static_cast<std::uint32_t>(quads_.size())});
        isBatchOpen_ = true;
    }
    batches_.back().quadCount += run.quadCount;
    const auto first = from.quads_.begin() + run.firstQuad;
    quads_.insert(quads_.end(), first, first + run.quadCount);
    return true;
}

bool DrawList::ReplaceRun(const Run& into, const DrawList& from, const Run& run) {
    // Overwriting in place keeps the offsets of later batches valid, which needs equal counts.
    if (run.quadCount != into.quadCount) return false;
    if (run.quadCount == 0) return true;
    const Batch &mine = batches_[into.batch], &theirs = from.batches_[run.batch];
    if (mine.texture != theirs.texture || mine.halvings != theirs.halvings || mine.clip != theirs.clip)
        return false;
    std::copy_n(from.quads_.begin() + run.firstQuad, run.quadCount, quads_.begin() + into.firstQuad);
    return true;
}

int DrawList::HalvingsUnder(const Affine& toScreen, Vec2 unitsPerPixel) const {
    // The less shrunken axis decides, so that a squashed picture is not blurred along the other.
    const Vec2 x = toScreen.x * unitsPerPixel.x, y = toScreen.y * unitsPerPixel.y;
    // Axis scales of 0.25 and 0.5 give 0.5, thus one halving at a pixel scale of 1.
    return HalvingsAt(std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))) * pixelScale_);
}

void DrawList::PushClip(const Rect& onScreen) {
    scopes_.push_back({clip_});
    clip_ = clip_.Intersection(onScreen);
    CloseBatch();
}

void DrawList::BeginShape(MaskSide side) {
    // Taken before the mask is added, so the size is its index.
    scopes_.push_back({clip_, static_cast<int>(masks_.size())});
    const std::uint32_t next = CloseBatch();
    masks_.push_back({.side = side, .shape = next, .content = next});
}

void DrawList::EndShape() {
    // Expects the mask's own scope on top, so `addShape` must pop whatever it pushes.
    Mask& mask = masks_[scopes_.back().mask];
    mask.content = CloseBatch();
    if (mask.shape < mask.content) {
        const std::span<const Quad> shape = quads().subspan(batches_[mask.shape].firstQuad);
        Rect bounds = BoundsOf(shape.front());
        for (const Quad& quad : shape) bounds = bounds.Union(BoundsOf(quad));
        mask.shapeBounds = bounds.Intersection(clip_);
    }
    // Narrowing to the bounds lets `Add` drop content early. On the outside, anything within the
    // old clip may still show.
    if (mask.side == MaskSide::Inside) clip_ = mask.shapeBounds;
}

void DrawList::Pop() {
    if (scopes_.empty()) throw InvalidOperationException("There is no clip or mask to pop.");
    const Scope scope = scopes_.back();
    scopes_.pop_back();
    clip_ = scope.outerClip;
    const std::uint32_t end = CloseBatch();
    if (scope.mask < 0) return;

    Mask& mask = masks_[scope.mask];
    mask.end = end;
    if (mask.content < end) return;
    // It masks nothing, so its shape need not be drawn either.
    if (mask.shape < end) quads_.resize(batches_[mask.shape].firstQuad);
    // The quads were cut first, as their start is read from a batch removed here. The masks go
    // last, since `mask` refers into them; those nested in the shape have higher indices and go
    // too.
    batches_.resize(mask.shape);
    masks_.resize(scope.mask);
}

void DrawList::PopAll() {
    while (!scopes_.empty()) Pop();
}

std::uint32_t DrawList::CloseBatch() {
    isBatchOpen_ = false;
    return static_cast<std::uint32_t>(batches_.size());
}
