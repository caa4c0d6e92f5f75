#pragma once

#include <span>
#include <vector>

#include "host/core/Ambient.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/Drawable.h"

/// Knows the enabled cameras and drawables, and turns them into each frame's draw list: every camera's
/// picture in turn, then the overlays, then the debug lines.
class Stage : public Ambient<Stage> {
public:
    /// In the order they were enabled.
    std::span<Camera* const> cameras() const { return cameras_; }

    /// Shows a line of the world through the main camera for that much game time, and at least one frame.
    void DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration = 0);

    const DrawList& BuildFrame();
    const DrawList& lastFrame() const { return frame_; }

    /// One camera's picture as it would be now.
    DrawList Record(const Camera& camera);

private:
    friend class Camera;
    friend class Drawable;

    struct Place {
        SortKey key;

        /// Null once it has been removed, until the next `Sort`.
        Drawable* drawable;
    };

    struct DebugLine {
        Vec2 from, to;
        Color color;
        double endTime;
    };

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Reorder(Drawable& drawable);

    void Sort();
    void SortCameras();
    void DrawCamera(const Camera& camera, DrawList& list);
    void DrawShownBy(const Camera* camera, const Affine& worldToScreen, DrawList& list);
    void DrawDebugLines();

    std::vector<Camera*> cameras_;
    std::vector<Ref<Camera>> camerasInOrder_;
    std::vector<Place> places_;
    bool isSorted_ = true;
    std::uint64_t lastTurn_ = 0;
    std::vector<DebugLine> debugLines_;
    DrawList frame_;
};
