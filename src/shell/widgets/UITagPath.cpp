/*
 * Works out where a path's two ends lie, as anchored positions of the target, and tweens the
 * target between them. Run calls Prepare, which notes the ends once, and then has the subclass
 * build the tween through GetTween. Ends in the UI are compared through the screen, ends in the
 * world go through the main camera.
 */
#include "shell/widgets/UITagPath.h"

#include "foundation/objects/RectTransformUtils.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/layout/Layout.h"
#include "shell/tags/UITagManager.h"

namespace {

// Screen points let rectangles under different canvases be compared. Without a root canvas the
// world centre is used as it is.
Vec2 ScreenCenterOf(const RectTransform& rectangle) {
    const Vec2 center = RectTransformUtils::GetWorldCenterPosition(rectangle);
    const Ref<Canvas> canvas = Canvas::RootOf(rectangle.object());
    return canvas ? canvas->WorldToScreen(center) : center;
}

} // namespace

void UITagPathBase::Describe(TypeBuilder<UITagPathBase>& type) {
    type.Field("startTag", &UITagPathBase::startTag)
        .Field("startTransform", &UITagPathBase::startTransform)
        .Field("endTag", &UITagPathBase::endTag)
        .Field("endTransform", &UITagPathBase::endTransform)
        .Field("targetTransform", &UITagPathBase::targetTransform)
        .Field("canvas", &UITagPathBase::canvas)
        .Field("tweenEase", &UITagPathBase::tweenEase)
        .Field("duration", &UITagPathBase::duration)
        .Field("loop", &UITagPathBase::loop)
        .Field("autoPlayOnEnable", &UITagPathBase::autoPlayOnEnable)
        .Field("ignoreLayoutAfterPathCompletes", &UITagPathBase::ignoreLayoutAfterPathCompletes)
        .Field("ignoreLayout", &UITagPathBase::ignoreLayout_)
        .Operation("Prepare", &UITagPathBase::Prepare)
        .Operation("Run", &UITagPathBase::Run)
        .Operation("ClearCache", &UITagPathBase::ClearCache);
}

void UITagPathBase::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
    // Services and OnEnable may come in either order; both try, and the one that completes the
    // conditions starts the path.
    TryAutoPlay();
}

void UITagPathBase::Prepare() {
    if (isPrepared_) return;
    // Both ends are read before the target moves: an end that falls back to this object would
    // otherwise read the start if this object is the target.
    cachedStart_ = startPosition();
    cachedEnd_ = endPosition();
    targetTransform->SetAnchoredPosition(cachedStart_);
    isPrepared_ = true;
}

void UITagPathBase::Run() {
    Prepare();
    // Ends the earlier run, so that two tweens do not pull at the target.
    tween_.Kill();
    tween_ = GetTween(cachedStart_, cachedEnd_).Ease(tweenEase);
    if (loop) tween_.Loops(Tween::Forever);
}

void UITagPathBase::ClearCache() {
    cachedStart_ = cachedEnd_ = {0, 0};
}

void UITagPathBase::SetIgnoreLayout(bool ignoreLayout) {
    ignoreLayout_ = ignoreLayout;
    Layout::Invalidate(object());
}

void UITagPathBase::Check() const {
    if (!targetTransform) throw ContentException("a path needs a targetTransform to move");
}

void UITagPathBase::OnEnable() {
    if (!canvas) canvas = Canvas::RootOf(targetTransform->object());
    TryAutoPlay();
}

void UITagPathBase::TryAutoPlay() {
    if (autoPlayOnEnable && isActiveAndEnabled() && tagManager_) Run();
}

// A found object is stored in the end's own field, so later calls skip the tag.
Vec2 UITagPathBase::PositionOf(Ref<SceneObject>& end, const UITagName& tag) {
    if (!end && !tag.empty()) {
        if (const auto tagged = tagManager_->FindUITag(tag)) end = &tagged->object();
    }
    const SceneObject& place = end ? *end : object();
    const Ref<RectTransform> rectangle = place.GetComponent<RectTransform>();
    if (!rectangle) return PositionOverWorldPoint(place.transform().position());
    return &place == &object() ? rectangle->anchoredPosition() : PositionOver(*rectangle);
}

Vec2 UITagPathBase::PositionOver(const RectTransform& other) const {
    // Measured in the parent's space, so that a target which is turned or scaled lines up too.
    const RectTransform& parent = *targetTransform->parentRect();
    // With the target anchored at (10, 0), its centre at (110, 50) and the other's at (160, 70),
    // the result is (60, 20).
    return targetTransform->anchoredPosition() + parent.ScreenToLocal(ScreenCenterOf(other)) -
           parent.ScreenToLocal(ScreenCenterOf(*targetTransform));
}

Vec2 UITagPathBase::PositionOverWorldPoint(Vec2 point) const {
    const Ref<Canvas> shownOn = canvas ? canvas : Canvas::RootOf(targetTransform->object());
    return CanvasExtensions::ViewportToCanvasPosition(*shownOn, Camera::Main()->WorldToViewport(point));
}

Tween UITagPath::GetTween(Vec2 start, Vec2 end) {
    // Prepare moves the target only once; this puts it back for later runs.
    targetTransform->SetAnchoredPosition(start);
    return Tween::MoveOffset(&targetTransform->object(), end, duration);
}

void CurvedUITagPath::Describe(TypeBuilder<CurvedUITagPath>& type) {
    type.Base<UITagPathBase>().Field("curveFactor", &CurvedUITagPath::curveFactor);
}
