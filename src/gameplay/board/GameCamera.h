#pragma once

#include "host/graphics/Camera.h"

/// Frames the board, and converts between the screen, the viewport and the world.
class GameCamera final : public Component {
public:
    static void Describe(TypeBuilder<GameCamera>& type);

    /// World units on each side of the level, ring included.
    float margin = 0;
    float inputOffsetScale = 0;

    /// Height over width. On a squatter screen the board stays as high as it would be on this one, so that
    /// what stands above and below it still has room.
    float minAspect = 0;

    Camera& camera() const { return *camera_; }

    /// How far above the finger a dragged piece is held, in world units.
    float inputOffset() const { return inputOffset_; }

    void SetSize(int levelWidth);

    /// The camera's own height is kept, as a shift from the board's middle.
    void SetPosition(Vec2 offset);

    Vec2 ScreenToWorldPosition(Vec2 point) const { return camera_->ScreenToWorld(point); }
    Vec2 WorldToScreenPosition(Vec2 point) const { return camera_->WorldToScreen(point); }
    Vec2 ScreenToViewportPosition(Vec2 point) const { return camera_->ScreenToViewport(point); }
    Vec2 ViewportToScreenPosition(Vec2 point) const { return camera_->ViewportToScreen(point); }
    Vec2 WorldToViewportPosition(Vec2 point) const { return camera_->WorldToViewport(point); }
    Vec2 ViewportToWorldPosition(Vec2 point) const { return camera_->ViewportToWorld(point); }

    Vec2 GetScreenInputPos() const;
    Vec2 GetWorldInputPos() const { return ScreenToWorldPosition(GetScreenInputPos()); }
    Vec2 GetViewportInputPos() const { return ScreenToViewportPosition(GetScreenInputPos()); }

private:
    void OnCreate() override;

    Ref<Camera> camera_;
    float inputOffset_ = 0;
};
