#pragma once

#include <cstdint>
#include <memory>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class Texture;

/// A set of object layers. Content lists their numbers: `[0, 5]`.
struct LayerSet {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return bits >> layer & 1; }

    bool operator==(const LayerSet&) const = default;
};
void ReadValue(LayerSet& value, const DataNode& data, ReadContext& context);

/// Shows the world around its object on the whole screen. The object's scale makes no difference. The
/// viewport runs from (0, 0) at the screen's lower left to (1, 1) at its upper right.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera that has `isMain`; empty when there is none.
    static Ref<Camera> Main();

    /// Half of the height that it shows, in world units.
    float orthographicSize = 5;

    /// With alpha 0, the cameras before this one show through.
    Color backgroundColor = Color::FromRgb(0x000000);
    LayerSet layers;

    /// A camera with a greater order draws over the others.
    int order = 0;
    bool isMain = true;

    bool Sees(int layer) const { return layers.Contains(layer); }

    /// Screen pixels to a world unit.
    float pixelsPerUnit() const;
    Affine worldToScreen() const;
    Affine screenToWorld() const;

    Vec2 WorldToScreen(Vec2 point) const { return worldToScreen().TransformPoint(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return screenToWorld().TransformPoint(point); }
    Vec2 ScreenToViewport(Vec2 point) const;
    Vec2 ViewportToScreen(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(ViewportToScreen(point)); }

    /// A still, of the screen's size, of what the camera sees now, even while it is disabled. What it shows
    /// may be destroyed straight afterwards.
    std::shared_ptr<Texture> RenderToTexture() const;

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
