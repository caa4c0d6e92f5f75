#pragma once

#include "foundation/Names.h"
#include "foundation/descriptions/CheckedName.h"
#include "foundation/services/IServiceLocator.h"
#include "host/animation/tweens/Tween.h"
#include "host/scene/Component.h"
#include "host/ui/layout/ILayoutElement.h"

class Canvas;
class RectTransform;
class UITagManager;

/// Moves a rectangle, such as a tutorial's hand, from one object to another. Each end is an object in the UI
/// or in the world, given directly or by its tag; with neither, it is this component's own object.
class UITagPathBase : public Component, public IServiceConsumer, public ILayoutElement {
public:
    static void Describe(TypeBuilder<UITagPathBase>& type);

    UITagName startTag;
    Ref<SceneObject> startTransform;
    UITagName endTag;
    Ref<SceneObject> endTransform;

    /// What moves.
    Ref<RectTransform> targetTransform;

    /// For ends in the world; by default the root canvas above the target.
    Ref<Canvas> canvas;

    Curve tweenEase = Curve::EaseInOut(0, 0, 1, 1);
    float duration = 1;
    bool loop = false;
    bool autoPlayOnEnable = false;

    /// Kept for templates that set it: a path leaves the layout as it found it, also once it has run.
    bool ignoreLayoutAfterPathCompletes = false;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Notes where the ends are now and puts the target at the start. Only the first call does anything.
    void Prepare();
    void Run();

    /// Forgets the noted ends; the path still counts as prepared.
    void ClearCache();

    // As anchored positions of the target, worked out anew.
    Vec2 startPosition() { return PositionOf(startTransform, startTag); }
    Vec2 endPosition() { return PositionOf(endTransform, endTag); }

    const Tween& tween() const { return tween_; }

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignoreLayout);

    void Check() const override;

protected:
    virtual Tween GetTween(Vec2 start, Vec2 end) = 0;

private:
    void OnEnable() override;
    void OnDisable() override { tween_.Kill(); }

    void TryAutoPlay();
    Vec2 PositionOf(Ref<SceneObject>& end, const UITagName& tag);
    Vec2 PositionOver(const RectTransform& other) const;
    Vec2 PositionOverWorldPoint(Vec2 point) const;

    Ref<UITagManager> tagManager_;
    bool ignoreLayout_ = false;
    bool isPrepared_ = false;
    Vec2 cachedStart_{0, 0};
    Vec2 cachedEnd_{0, 0};
    Tween tween_;
};

/// In a straight line.
class UITagPath : public UITagPathBase {
protected:
    Tween GetTween(Vec2 start, Vec2 end) override;
};

/// In one arc.
class CurvedUITagPath final : public UITagPath {
public:
    static void Describe(TypeBuilder<CurvedUITagPath>& type);

    /// The height of the arc, in canvas units.
    float curveFactor = 10;

private:
    Tween GetTween(Vec2 start, Vec2 end) override {
        return UITagPath::GetTween(start, end).Jump(curveFactor);
    }
};
