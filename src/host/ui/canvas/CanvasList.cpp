/*
 * Flattens the hierarchy below a canvas into arrays of items, filters and masks that refer to one
 * another by index, then draws and hit-tests from those arrays. `Rebuild` fills them through
 * `Collect` and has to run before `Draw` or `FindHits`, which rely on `canvas_`. Filter effects
 * are worked out anew for each query, so a changing tint needs no rebuild. Drawing walks the items
 * forwards and hit-testing backwards, so that what is drawn last is hit first.
 */
#include "host/ui/canvas/CanvasList.h"

#include "host/graphics/DrawList.h"
#include "host/scene/ComponentCast.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/canvas/Mask.h"

// A filter that is null or disabled changes nothing, which lets callers pass a failed cast
// straight in. Once one filter refuses hits, no filter further down can allow them again.
CanvasList::Effect CanvasList::Effect::Through(const CanvasFilter* filter) const {
    if (!filter || !filter->isActiveAndEnabled()) return *this;
    return {tint * filter->tint(), allowsHits && filter->allowsHits()};
}

void CanvasList::Rebuild(Canvas& canvas) {
    canvas_ = &canvas;
    items_.clear();
    masks_.clear();
    // Node 0 has no filter of its own, so an item below no filter still has a valid index.
    filters_.assign(1, {.outer = None});
    Collect(canvas.object(), 0, None);
}

// `filter` and `mask` are passed by value: what this object adds reaches its children but not its
// siblings.
void CanvasList::Collect(const SceneObject& object, int filter, int mask) {
    const Ref<Canvas> nested = object.GetComponent<Canvas>();
    // A nested canvas that neither overrides sorting nor is disabled is merged into this list. The
    // comparison with `canvas_` lets the walk start at the canvas's own object.
    if (nested && nested != canvas_ && (nested->overrideSorting() || !nested->enabled())) return;

    const std::size_t firstItem = items_.size();
    Ref<Mask> ownMask;
    for (const auto& component : object.components()) {
        auto* const part = component->isActiveAndEnabled() ? ComponentCast<CanvasPart>(*component) : nullptr;
        if (!part) continue;
        part->listedBy_ = canvas_;
        if (auto* const graphic = ComponentCast<Graphic>(*component)) {
            items_.push_back({.graphic = graphic, .mask = mask});
        } else if (auto* const ownFilter = ComponentCast<CanvasFilter>(*component)) {
            // Several filters on one object form a chain, each with the one before it as `outer`.
            filters_.push_back({ownFilter, filter});
            filter = static_cast<int>(filters_.size()) - 1;
        } else {
            ownMask = ComponentCast<Mask>(*component);
        }
    }
    // Set only after the loop, because a filter or mask may come after the graphic among the
    // components.
    for (Item& item : std::span(items_).subspan(firstItem)) {
        item.ownMask = ownMask;
        item.filter = filter;
    }

    if (ownMask) {
        const Ref<Graphic> shape = items_.size() > firstItem ? items_[firstItem].graphic : nullptr;
        // Children get the inside node, and both nodes keep the previous mask as `outer`. With 4
        // nodes present, the new pair is 4 and 5, and children receive 4.
        const int outer = std::exchange(mask, static_cast<int>(masks_.size()));
        masks_.push_back({ownMask, shape, MaskSide::Inside, outer});
        masks_.push_back({ownMask, shape, MaskSide::Outside, outer});
    }
    for (const SceneObject* const child : object.children()) {
        if (child->activeSelf()) Collect(*child, filter, mask);
    }
}

void CanvasList::RefreshEffects() {
    Effect above;
    for (const SceneObject* object = canvas_->object().parent(); object; object = object->parent()) {
        for (const auto& component : object->components())
            above = above.Through(ComponentCast<CanvasFilter>(*component));
    }
    // One forward pass is enough, since a node's `outer` precedes it and is already up to date.
    for (FilterNode& node : filters_)
        node.effect = node.outer == None ? above : filters_[node.outer].effect.Through(node.filter.get());
}

void CanvasList::Draw(DrawList& list, const Affine& worldToScreen) {
    RefreshEffects();
    enteredMask_ = None;
    for (const Item& item : items_) {
        Graphic* const graphic = item.graphic.get();
        if (!graphic || (item.ownMask && !item.ownMask->showsImage)) continue;
        const Color color = graphic->color * filters_[item.filter].effect.tint;
        if (color.a <= 0) continue;
        EnterMask(MaskOf(item), list, worldToScreen);
        graphic->Draw(list, worldToScreen * graphic->transform().localToWorld(), color);
    }
    // Pops whatever masks the last item left open, so that pushes and pops balance.
    EnterMask(None, list, worldToScreen);
}

void CanvasList::FindHits(Vec2 worldPoint, std::size_t limit, std::vector<Ref<SceneObject>>& hits) {
    RefreshEffects();
    // `limit` counts what `hits` held before the call too, so one limit can span several canvases.
    for (auto item = items_.rbegin(); item != items_.rend() && hits.size() < limit; ++item) {
        const Graphic* const graphic = item->graphic.get();
        if (!graphic || !graphic->takesHits || !filters_[item->filter].effect.allowsHits) continue;
        if (graphic->rectTransform().ContainsWorldPoint(worldPoint) && PassesMasks(MaskOf(*item), worldPoint))
            hits.emplace_back(&graphic->object());
    }
}

bool CanvasList::Shows(const Graphic& graphic, Vec2 worldPoint) {
    const auto item =
        std::ranges::find(items_, &graphic, [](const Item& item) { return item.graphic.get(); });
    if (item == items_.end()) return false;
    RefreshEffects();
    return graphic.color.a * filters_[item->filter].effect.tint.a > 0 &&
           PassesMasks(MaskOf(*item), worldPoint);
}

// Adding 1 picks the outside node of the pair. Its `outer` is the same, so masks further up still
// apply the usual way round. The item's graphic must still exist.
int CanvasList::MaskOf(const Item& item) {
    return item.mask != None && item.graphic->drawsOutsideMask ? item.mask + 1 : item.mask;
}

bool CanvasList::PassesMasks(int mask, Vec2 worldPoint) const {
    if (mask == None) return true;
    const MaskNode& node = masks_[mask];
    // The rectangle decides even for a mask whose shape is an image.
    const bool isInside = node.mask->rectTransform().ContainsWorldPoint(worldPoint);
    return isInside == (node.side == MaskSide::Inside) && PassesMasks(node.outer, worldPoint);
}

// An `outer` index is lower than its node's, so an entered node above `mask` cannot enclose it and
// is popped. Take nodes 0 and 1 with no outer: going from 0 to 1 pops nothing here, but the
// recursive call for `None` pops 0 before 1 is pushed.
void CanvasList::EnterMask(int mask, DrawList& list, const Affine& worldToScreen) {
    for (; enteredMask_ > mask; enteredMask_ = masks_[enteredMask_].outer) list.Pop();
    if (enteredMask_ == mask) return;
    EnterMask(masks_[mask].outer, list, worldToScreen);
    Push(masks_[mask], list, worldToScreen);
    enteredMask_ = mask;
}

void CanvasList::Push(const MaskNode& node, DrawList& list, const Affine& worldToScreen) {
    const Affine toScreen = worldToScreen * node.mask->transform().localToWorld();
    const Rect& rect = node.mask->rectTransform().rect();
    // An image mask with no graphic on its object falls through to the rectangle. The outside of a
    // rectangle cannot be expressed as a clip, so it is drawn as a mask instead.
    if (node.mask->shape == MaskShape::Image && node.shape) {
        list.PushMask(node.side, [&] { node.shape->Draw(list, toScreen, Color::White()); });
    } else if (node.side == MaskSide::Outside) {
        list.PushMask(node.side, [&] { list.AddRect(rect, toScreen, Color::White()); });
    } else {
        list.PushClip(toScreen.TransformBounds(rect));
    }
}
