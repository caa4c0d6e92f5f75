#include "host/graphics/Stage.h"

#include <algorithm>

#include "host/core/FrameTime.h"
#include "host/core/Log.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/text/GlyphAtlas.h"

void Stage::DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration) {
    debugLines_.push_back({from, to, color, FrameTime::Get().time() + duration});
}

const DrawList& Stage::BuildFrame() {
    Sort();
    SortCameras();
    std::swap(setting_, lastSetting_);
    ReadSetting(setting_);
    ++frameNumber_;
    mayKeep_ = setting_ == lastSetting_ && camerasInOrder_.size() < 32;
    isPatching_ = mayKeep_ && isPatchable_ && debugLines_.empty();
    if (isPatching_) PatchChanged();
    if (!isPatching_) {
        std::swap(frame_, lastFrame_);
        frame_.Reset(Screen::size(), Screen::pixelScale());
        // Every place is visited, and those that this frame leaves changed are noted anew.
        changed_.clear();
        DrawPictures();
    }
    isPatching_ = false;
    if (!debugLines_.empty() || !frame_.masks().empty()) isPatchable_ = false;
    DrawDebugLines();
    return frame_;
}

void Stage::DrawPictures() {
    isFirstPicture_ = true;
    isPatchable_ = true;
    int picture = 0;
    for (const Ref<Camera>& camera : camerasInOrder_) {
        if (camera) DrawCamera(*camera, frame_, picture);
        ++picture;
    }
    DrawShownBy(nullptr, Affine(), frame_, picture);
}

void Stage::PatchChanged() {
    isPatchable_ = true;
    hasStoppedPatching_ = false;
    // Copied rather than swapped, so that both keep what they have grown to.
    patching_.assign(changed_.begin(), changed_.end());
    changed_.clear();
    const std::size_t count = patching_.size();
    for (std::size_t k = 0; k < count; ++k) {
        Prefetch(k, count);
        const std::uint32_t index = patching_[k];
        const Place& place = places_[index];
        // A place can be noted more than once, and drawn again since.
        if (place.drawable && place.isChanged) Patch(index);
        if (hasStoppedPatching_) return;
    }
}

void Stage::Prefetch(std::size_t k, std::size_t count) const {
    // The drawings that come next are scattered over memory: their lines are asked for a few turns ahead,
    // each step of the way from the place to the object's transform once the step before has arrived.
    if (k + 8 < count) __builtin_prefetch(&places_[patching_[k + 8]]);
    if (k + 4 < count) {
        if (const Drawable* const drawable = places_[patching_[k + 4]].drawable) {
            __builtin_prefetch(drawable);
            __builtin_prefetch(reinterpret_cast<const std::byte*>(drawable) + 64);
        }
    }
    if (k + 2 < count) {
        if (const Drawable* const drawable = places_[patching_[k + 2]].drawable) {
            const auto* const transform = reinterpret_cast<const std::byte*>(&drawable->transform());
            __builtin_prefetch(transform);
            __builtin_prefetch(transform + 64);
        }
    }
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
    // The frame being patched has no room for it.
    if (std::exchange(isPatching_, false)) hasStoppedPatching_ = true;
}

void Stage::Remove(Drawable& drawable) {
    places_[std::exchange(drawable.place_, -1)].drawable = nullptr;
    isSorted_ = false;
    // What it drew last is still in the frame being patched.
    if (std::exchange(isPatching_, false)) hasStoppedPatching_ = true;
}

void Stage::Reorder(Drawable& drawable) {
    const SortKey key = drawable.sortKey();
    if (std::exchange(places_[drawable.place_].key, key) != key) isSorted_ = false;
}

void Stage::Sort() {
    if (std::exchange(isSorted_, true)) return;
    // The last frame is in the old order, and the places noted as changed have moved.
    isPatchable_ = false;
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

void Stage::DrawCamera(const Camera& camera, DrawList& list, int picture) {
    list.AddRect(list.clip(), Affine(), camera.backgroundColor);
    DrawShownBy(&camera, camera.worldToScreen(), list, picture);
}

void Stage::DrawShownBy(const Camera* camera, const Affine& worldToScreen, DrawList& list, int picture) {
    // By index: drawing may enable something, which then waits for the next frame.
    const std::size_t count = places_.size();
    if (picture < 0) {
        for (std::size_t i = 0; i < count; ++i) {
            if (places_[i].drawable) DrawAfresh(places_[i], camera, worldToScreen, list, picture);
        }
        return;
    }
    if (std::exchange(isFirstPicture_, false)) {
        // Later pictures need only look at what they may show.
        revisits_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (!places_[i].drawable) continue;
            Visit(places_[i], camera, worldToScreen, list, picture);
            const Place& place = places_[i];
            if (!place.isKept || !mayKeep_ || place.pictures >> picture >> 1 != 0)
                revisits_.push_back(static_cast<std::uint32_t>(i));
        }
        firstPictureCount_ = count;
        return;
    }
    for (const std::uint32_t i : revisits_) {
        if (places_[i].drawable) Visit(places_[i], camera, worldToScreen, list, picture);
    }
    for (std::size_t i = firstPictureCount_; i < count; ++i) {
        if (places_[i].drawable) Visit(places_[i], camera, worldToScreen, list, picture);
    }
}

void Stage::Visit(Place& place, const Camera* camera, const Affine& worldToScreen, DrawList& list,
                  int picture) {
    if (place.frame != frameNumber_) {
        // The first picture of the frame decides whether the last frame's drawing still holds. Every frame
        // either visits each place or patches what changed in place, so whatever was drawn once is in it.
        place.isKept = mayKeep_ && !place.isChanged && place.frame != 0;
        place.frame = frameNumber_;
        if (!place.isKept) {
            place.pictures = 0;
            place.isChanged = false;
        }
    }
    if (place.isKept && mayKeep_) {
        if (!(place.pictures >> picture & 1)) return;
        const DrawList::Run run = place.run;
        place.run.firstQuad = list.mark().quad;
        if (list.AddRun(lastFrame_, run)) {
            if (run.quadCount > 0) place.run.batch = list.mark().batch - 1;
            return;
        }
    }
    if (place.isKept) {
        // Something drawn earlier in this frame has made the kept drawings out of date, or has clipped what
        // follows.
        place.isKept = false;
        place.pictures = 0;
        place.isChanged = false;
    }
    DrawAfresh(place, camera, worldToScreen, list, picture);
}

Stage::Drawing Stage::DrawOnce(Drawable& drawable, const Camera* camera, const Affine& worldToScreen,
                               DrawList& list) {
    Drawing drawing;
    try {
        drawing.isShown = drawable.IsShownBy(camera);
        if (drawing.isShown) {
            const DrawList::Mark mark = list.mark();
            drawable.Draw(list, worldToScreen);
            drawing.run = list.RunSince(mark);
        }
    } catch (...) {
        Log::Failure(drawable.DescribeForLog(), std::current_exception());
        list.PopAll();
        drawing.hasFailed = true;
    }
    return drawing;
}

void Stage::NoteSettingChanges() {
    // A picture of glyphs made anew, a sprite that went or a texture of another size leaves what was drawn
    // before out of date.
    const GlyphAtlas* const atlas = GlyphAtlas::TryGet();
    if ((atlas && atlas->generation() != setting_.glyphGeneration) ||
        Sprite::changeCount() != setting_.spriteChanges || Texture::resizeCount() != setting_.textureResizes)
        mayKeep_ = false;
}

void Stage::Patch(std::uint32_t index) {
    Drawable* const drawable = places_[index].drawable;
    places_[index].isChanged = false;
    bool hasFailed = false;
    // Each picture is asked, for the drawing may have moved into another camera's sight.
    const std::size_t pictureCount = camerasInOrder_.size() + 1;
    for (std::size_t picture = 0; picture < pictureCount; ++picture) {
        const Camera* camera = nullptr;
        Affine worldToScreen;
        if (picture < camerasInOrder_.size()) {
            camera = camerasInOrder_[picture].get();
            if (!camera) continue;
            worldToScreen = camera->worldToScreen();
        }
        scratch_.Reset(frame_.size(), frame_.pixelScale());
        const Drawing drawing = DrawOnce(*drawable, camera, worldToScreen, scratch_);
        NoteSettingChanges();
        if (!isPatching_) return StopPatching(places_[index]);
        Place& drawn = places_[index];
        if (!mayKeep_ || drawn.drawable != drawable) return StopPatching(drawn);
        const bool wasShown = drawn.pictures >> picture & 1;
        if (drawing.isShown != wasShown ||
            (drawing.isShown && (!drawing.run || !frame_.ReplaceRun(drawn.run, scratch_, *drawing.run))))
            return StopPatching(drawn);
        hasFailed = hasFailed || drawing.hasFailed;
    }
    // In place, this is as good as kept, should the frame have to be made again.
    Place& drawn = places_[index];
    drawn.frame = frameNumber_;
    drawn.isKept = true;
    if (hasFailed || !drawable->KeepsDrawing()) {
        NoteChanged(index);
    } else if (!drawn.isChanged) {
        drawable->WatchPlace();
    }
}

void Stage::StopPatching(Place& place) {
    // The frame is made again from what has been patched so far, and this place afresh.
    isPatching_ = false;
    hasStoppedPatching_ = true;
    place.frame = frameNumber_;
    place.isKept = false;
    place.pictures = 0;
    place.isChanged = false;
}

void Stage::NoteChanged(std::uint32_t index) {
    if (!std::exchange(places_[index].isChanged, true)) changed_.push_back(index);
}

void Stage::DrawAfresh(Place& place, const Camera* camera, const Affine& worldToScreen, DrawList& list,
                       int picture) {
    Drawable* const drawable = place.drawable;
    const auto index = static_cast<std::size_t>(&place - places_.data());
    const auto [isShown, hasFailed, run] = DrawOnce(*drawable, camera, worldToScreen, list);
    if (picture < 0) return;
    NoteSettingChanges();

    // Drawing may have added places, and moved them all.
    Place& drawn = places_[index];
    if (drawn.drawable != drawable) return;
    if (drawn.isChanged) {
        if (isShown) isPatchable_ = false;
        return;
    }
    if (isShown) {
        if (!run || drawn.pictures != 0 || picture >= 32) {
            NoteChanged(static_cast<std::uint32_t>(index));
            isPatchable_ = false;
        } else {
            drawn.pictures = 1u << picture;
            drawn.run = *run;
        }
    }
    if (hasFailed) isPatchable_ = false;
    if (hasFailed || !drawable->KeepsDrawing()) NoteChanged(static_cast<std::uint32_t>(index));
    if (!drawn.isChanged) drawable->WatchPlace();
}

void Stage::ReadSetting(Setting& setting) const {
    setting.size = Screen::size();
    setting.pixelScale = Screen::pixelScale();
    const GlyphAtlas* const atlas = GlyphAtlas::TryGet();
    setting.glyphGeneration = atlas ? atlas->generation() : 0;
    setting.spriteChanges = Sprite::changeCount();
    setting.textureResizes = Texture::resizeCount();
    setting.cameras.clear();
    for (const Ref<Camera>& camera : camerasInOrder_) {
        if (camera) {
            setting.cameras.push_back({camera->worldToScreen(), camera->layers, camera->backgroundColor});
        } else {
            setting.cameras.push_back({.layers = {0}});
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
