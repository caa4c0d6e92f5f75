#pragma once

#include "host/core/Enum.h"
#include "host/graphics/Drawable.h"
#include "host/ui/RectTransform.h"
#include "host/ui/canvas/CanvasList.h"

enum class CanvasMode {
    /// In front of every camera's picture. The world is then the screen's pixels.
    Overlay,
    /// Fills its camera's view, sorted among that camera's renderers. An overlay while it has no camera.
    Camera,
};
ENUM_NAMES(CanvasMode, Overlay, Camera)

/// Draws the graphics on and below its object.
///
/// A root canvas, one with no other above it, covers the screen. It sets its own position and scale so
/// that 1080 by 1920 of its units just fit, and is larger than that along one axis. A nested canvas is an
/// ordinary rectangle: it is drawn in its turn unless it overrides sorting, and hides all in it if disabled.
class Canvas final : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The outermost canvas on or above the object, active or not.
    static Ref<Canvas> RootOf(const SceneObject& object);
    Canvas& rootCanvas() const { return *RootOf(object()); }
    bool isRoot() const { return &rootCanvas() == this; }

    RectTransform& rectTransform() const { return RectTransform::Ensure(object()); }

    // A nested canvas answers these with its root's.
    CanvasMode mode() const { return rootCanvas().mode_; }
    Ref<Camera> camera() const { return rootCanvas().camera_; }

    /// The camera that really shows it; empty for an overlay.
    Ref<Camera> shownThrough() const;

    void SetMode(CanvasMode mode);
    void SetCamera(Ref<Camera> camera);

    float planeDistance() const override { return planeDistance_; }
    void SetPlaneDistance(float distance);

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting);

    /// This canvas or the nearest above it whose sorting order counts: where its graphics really are.
    Canvas& sortingCanvas() const;

    // Between the screen and the world that this canvas's rectangles are in.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    bool IsShownBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void OnFieldsChanged() override;

private:
    friend class CanvasPart;
    friend class Canvases;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Ref<Canvas> outerCanvas() const;

    /// Whether it has a place of its own in the picture.
    bool drawsItself() const;
    Affine screenToWorld() const;
    void FitIfRoot();

    void InvalidateList() { isListStale_ = true; }
    static void InvalidateListAround(const SceneObject& object);
    CanvasList& currentList();

    CanvasMode mode_ = CanvasMode::Overlay;
    Ref<Camera> camera_;
    float planeDistance_ = 0;
    bool overrideSorting_ = false;

    bool isFitted_ = false;
    bool isListStale_ = true;
    CanvasList list_;
};
