#pragma once

#include <optional>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Ref.h"
#include "host/ui/Axis.h"

class LayoutController;
class SceneObject;

/// Runs rows, columns, grids and fitters where something has changed, once a frame.
class Layout : public Ambient<Layout> {
public:
    /// The object's size, or what it wants, has changed. Cheap, and safe to call from anywhere.
    static void Invalidate(SceneObject& object);

    /// Brings every canvas and every layout up to date now. The host calls it each frame.
    static void Update();

    /// Lays out the object now, along with the groups that hold it and everything below it.
    static void Rebuild(SceneObject& object);

    /// What the object's `LayoutElement` asks for, or else the most that any of its components does.
    static std::optional<float> PreferredSize(const SceneObject& object, Axis axis);
    static bool IsIgnored(const SceneObject& object);

private:
    void RebuildQueued();

    /// One controller of each object at which a rebuild starts.
    std::vector<Ref<LayoutController>> queue_;
    std::vector<Ref<LayoutController>> rebuilding_;
};
