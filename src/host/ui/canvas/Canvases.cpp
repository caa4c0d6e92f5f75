/*
 * Orders the canvases from front to back and gathers hits from each in turn, converting the screen
 * point to the canvas's own world space. Both hit queries share `hits_`, which is overwritten by
 * the next one.
 */
#include "host/ui/canvas/Canvases.h"

#include <tuple>

#include "host/graphics/Camera.h"
#include "host/graphics/Screen.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"

namespace {

/// The greater is in front.
std::tuple<bool, int, SortKey> PlaceInFrame(const Canvas* canvas) {
    const Ref<Camera> camera = canvas->shownThrough();
    // Tuples compare from left to right: a canvas without a camera beats any with one, then camera
    // order decides, then the sort key.
    return {!camera, camera ? camera->order : 0, canvas->sortKey()};
}

} // namespace

std::vector<Ref<SceneObject>> Canvases::FindHits(Vec2 screenPoint) {
    // A limit that is never reached in practice, so the search goes through all canvases.
    CollectHits(screenPoint, hits_.max_size());
    return hits_;
}

Ref<SceneObject> Canvases::FindTopHit(Vec2 screenPoint) {
    CollectHits(screenPoint, 1);
    return hits_.empty() ? nullptr : hits_.front();
}

bool Canvases::Shows(const Graphic& graphic, Vec2 screenPoint) {
    return std::ranges::any_of(canvases_, [&](Canvas* canvas) {
        return IsInFrame(*canvas) && canvas->currentList().Shows(graphic, canvas->ScreenToWorld(screenPoint));
    });
}

void Canvases::FitRoots() {
    for (Canvas* const canvas : canvases_) canvas->FitIfRoot();
}

bool Canvases::IsInFrame(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.shownThrough();
    return canvas.drawsItself() && (!camera || camera->isActiveAndEnabled());
}

void Canvases::CollectHits(Vec2 screenPoint, std::size_t limit) {
    hits_.clear();
    if (!Screen::rect().Contains(screenPoint)) return;
    std::ranges::sort(canvases_, std::greater(), PlaceInFrame);
    for (Canvas* const canvas : canvases_) {
        if (!IsInFrame(*canvas)) continue;
        canvas->currentList().FindHits(canvas->ScreenToWorld(screenPoint), limit, hits_);
        // Equality suffices, because `CanvasList::FindHits` stops as soon as the limit is reached.
        if (hits_.size() == limit) return;
    }
}
