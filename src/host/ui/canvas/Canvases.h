#pragma once

#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"

class Canvas;
class Graphic;
class SceneObject;

/// Knows the enabled canvases, and what lies under a point of the screen.
class Canvases : public Ambient<Canvases> {
public:
    /// The objects whose graphics take a hit at that point, front first.
    std::vector<Ref<SceneObject>> FindHits(Vec2 screenPoint);
    Ref<SceneObject> FindTopHit(Vec2 screenPoint);

    /// Whether a canvas draws the graphic, and neither a fade nor a mask hides it at that point.
    bool Shows(const Graphic& graphic, Vec2 screenPoint);

    /// Moves every root canvas to where its camera is now.
    void FitRoots();

private:
    friend class Canvas;

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    static bool IsInFrame(const Canvas& canvas);
    void CollectHits(Vec2 screenPoint, std::size_t limit);

    std::vector<Canvas*> canvases_;
    std::vector<Ref<SceneObject>> hits_;
};
