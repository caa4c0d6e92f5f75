#include "host/graphics/Stage.h"

#include <algorithm>

#include "host/core/FrameTime.h"
#include "host/core/Log.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Screen.h"

void Stage::DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration) {
    debugLines_.push_back({from, to, color, FrameTime::Get().time() + duration});
}

const DrawList& Stage::BuildFrame() {
    Sort();
    SortCameras();
    frame_.Reset(Screen::size(), Screen::pixelScale());
    for (const Ref<Camera>& camera : camerasInOrder_) {
        if (camera) DrawCamera(*camera, frame_);
    }
    DrawShownBy(nullptr, Affine(), frame_);
    DrawDebugLines();
    return frame_;
}

DrawList Stage::Record(const Camera& camera) {
    Sort();
    DrawList list;
    list.Reset(Screen::size(), Screen::pixelScale());
    DrawCamera(camera, list);
    return list;
}

void Stage::Add(Camera& camera) {
    cameras_.push_back(&camera);
}

void Stage::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void Stage::Add(Drawable& drawable) {
    drawable.turn_ = ++lastTurn_;
    drawable.place_ = static_cast<int>(places_.size());
    places_.push_back({drawable.sortKey(), &drawable});
    isSorted_ = false;
}

void Stage::Remove(Drawable& drawable) {
    places_[std::exchange(drawable.place_, -1)].drawable = nullptr;
    isSorted_ = false;
}

void Stage::Reorder(Drawable& drawable) {
    const SortKey key = drawable.sortKey();
    if (std::exchange(places_[drawable.place_].key, key) != key) isSorted_ = false;
}

void Stage::Sort() {
    if (std::exchange(isSorted_, true)) return;
    std::erase_if(places_, [](const Place& place) { return !place.drawable; });
    std::ranges::sort(places_, {}, &Place::key);
    for (std::size_t i = 0; i < places_.size(); ++i) places_[i].drawable->place_ = static_cast<int>(i);
}

void Stage::SortCameras() {
    // By insertion, which is stable and allocates nothing.
    camerasInOrder_.clear();
    const auto orderOf = [](const Ref<Camera>& camera) { return camera->order; };
    for (Camera* const camera : cameras_)
        camerasInOrder_.insert(std::ranges::upper_bound(camerasInOrder_, camera->order, {}, orderOf), camera);
}

void Stage::DrawCamera(const Camera& camera, DrawList& list) {
    list.AddRect(list.clip(), Affine(), camera.backgroundColor);
    DrawShownBy(&camera, camera.worldToScreen(), list);
}

void Stage::DrawShownBy(const Camera* camera, const Affine& worldToScreen, DrawList& list) {
    // By index: drawing may enable something, which then waits for the next frame.
    for (std::size_t i = 0, count = places_.size(); i < std::min(count, places_.size()); ++i) {
        Drawable* const drawable = places_[i].drawable;
        if (!drawable || !drawable->IsShownBy(camera)) continue;
        try {
            drawable->Draw(list, worldToScreen);
        } catch (...) {
            Log::Failure(drawable->DescribeForLog(), std::current_exception());
            list.PopAll();
        }
    }
}

void Stage::DrawDebugLines() {
    if (debugLines_.empty()) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        const float thickness = 2 / frame_.pixelScale();
        for (const DebugLine& line : debugLines_)
            frame_.AddLine(camera->WorldToScreen(line.from), camera->WorldToScreen(line.to), thickness,
                           line.color);
    }
    const double now = FrameTime::Get().time();
    std::erase_if(debugLines_, [now](const DebugLine& line) { return line.endTime <= now; });
}
