#include "host/ui/canvas/Canvas.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Screen.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvases.h"

namespace {

/// Screen pixels to a unit of a root canvas.
float PixelsPerCanvasUnit() {
    const Vec2 scales = Vec2(Screen::size()) / Vec2(Screen::ReferenceSize);
    return std::min(scales.x, scales.y);
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Drawable>()
        .Field("mode", &Canvas::mode_)
        .Field("camera", &Canvas::camera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("overrideSorting", &Canvas::overrideSorting_);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    const Ref<Canvas> above = object.parent() ? RootOf(*object.parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

Ref<Camera> Canvas::shownThrough() const {
    const Canvas& root = rootCanvas();
    return root.mode_ == CanvasMode::Camera ? root.camera_ : nullptr;
}

void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    FitIfRoot();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    camera_ = camera;
    FitIfRoot();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Drawable::OnFieldsChanged();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    overrideSorting_ = overrideSorting;
    InvalidateListAround(object());
}

Canvas& Canvas::sortingCanvas() const {
    const Ref<Canvas> outer = overrideSorting_ ? nullptr : outerCanvas();
    return outer ? outer->sortingCanvas() : const_cast<Canvas&>(*this);
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    return screenToWorld().TransformPoint(point);
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    return screenToWorld().Inverse().TransformPoint(point);
}

bool Canvas::IsShownBy(const Camera* camera) const {
    return drawsItself() && shownThrough() == camera;
}

void Canvas::Draw(DrawList& list, const Affine& worldToScreen) {
    // A still may be taken between frames, just after the camera has moved.
    rootCanvas().FitIfRoot();
    currentList().Draw(list, worldToScreen);
}

void Canvas::OnFieldsChanged() {
    Drawable::OnFieldsChanged();
    if (isActiveAndEnabled()) InvalidateListAround(object());
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Canvases::Get().Add(*this);
    rectTransform();
    FitIfRoot();
    InvalidateListAround(object());
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Canvases::Get().Remove(*this);
    InvalidateListAround(object());
}

void Canvas::OnParentChanged() {
    InvalidateListAround(object());
    const Ref<RectTransform> rect = object().GetComponent<RectTransform>();
    if (!isFitted_ || isRoot() || !rect) return;
    isFitted_ = false;
    rect->SetRootSize(std::nullopt);
    transform().SetOffset({0, 0});
    transform().SetLocalRotation(0);
    transform().SetLocalScale({1, 1});
}

Ref<Canvas> Canvas::outerCanvas() const {
    return object().parent() ? object().parent()->GetComponentInParents<Canvas>() : nullptr;
}

bool Canvas::drawsItself() const {
    Ref<Canvas> outer = outerCanvas();
    if (outer && !overrideSorting_) return false;
    while (outer && outer->enabled()) outer = outer->outerCanvas();
    return !outer;
}

Affine Canvas::screenToWorld() const {
    // From where the root is, and not its camera, which may have moved since the root last followed it.
    const float scale = 1 / PixelsPerCanvasUnit();
    const Affine screenToRoot = Affine::From(-Screen::rect().center() * scale, 0, Vec2(scale));
    return rootCanvas().transform().localToWorld() * screenToRoot;
}

void Canvas::FitIfRoot() {
    if (!isRoot()) return;
    isFitted_ = true;
    const float scale = PixelsPerCanvasUnit();
    rectTransform().SetRootSize(Screen::rect().size() / scale);
    if (const Ref<Camera> camera = shownThrough()) {
        const Transform& eye = camera->transform();
        transform().SetWorldPlacement(
            {eye.position(), eye.rotation(), Vec2(scale / camera->pixelsPerUnit())});
    } else {
        transform().SetWorldPlacement({Screen::rect().center(), 0, Vec2(scale)});
    }
}

void Canvas::InvalidateListAround(const SceneObject& object) {
    for (Ref<Canvas> canvas = object.GetComponentInParents<Canvas>(); canvas; canvas = canvas->outerCanvas())
        canvas->InvalidateList();
}

CanvasList& Canvas::currentList() {
    if (std::exchange(isListStale_, false)) list_.Rebuild(*this);
    return list_;
}
