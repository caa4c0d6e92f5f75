#pragma once

#include <string>

#include "host/core/Describe.h"
#include "host/core/LargePageHeap.h"
#include "host/core/RoutineRunner.h"

class SceneObject;
class Transform;

/// One part of a scene object's behaviour. The object owns it; everyone else keeps a `Ref`.
///
/// What a step throws is logged with the object's path, and the frame goes on.
class Component : public RoutineHost, public InLargePages {
public:
    using DescribedRoot = Component;
    static void Describe(TypeBuilder<Component>& type);

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not in the constructor, which only gives the fields their defaults.
    SceneObject& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` until `OnDisable`.
    bool isActiveAndEnabled() const { return isLive_; }

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentImmediately();

    /// Runs the routine at once up to its first wait. On an inactive object it does not run at all.
    /// Disabling the component does not stop it; deactivating the object does.
    RoutineHandle StartRoutine(Routine routine);

    std::string DescribeForLog() const override;

    /// Described fields were written directly: by loading, by cloning (both before `OnCreate`, and also in
    /// a template) or by an animation. A component that derives state from its fields refreshes it here.
    virtual void OnFieldsChanged() {}

    /// Throws when the fields make no sense together. Only the packer asks, once everything is loaded.
    virtual void Check() const {}

protected:
    Component() = default;

    /// The first time the object is active, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, early in the first frame that begins with the component enabled.
    virtual void OnStart() {}

    /// On every deactivation, also just before destruction.
    virtual void OnDisable() {}

    /// Always, even when the object was never active. Handles to what is being destroyed still hold.
    virtual void OnDestroy() {}

    /// The app has gone to the background or come back. Only while enabled.
    virtual void OnApplicationPause(bool /*isPaused*/) {}

    // These two reach inactive objects as well, and must not add, remove or move objects or components.

    /// The object, or one above it, has a new parent or a new place among its siblings.
    virtual void OnParentChanged() {}

    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// After `WatchPlace`, once: the object or one above it has moved, or the object has a new layer. It must
    /// not change anything but the component itself.
    virtual void OnPlaceChanged() {}

    /// Asks for `OnPlaceChanged` on the next move of the object, which is in its place now.
    void WatchPlace() const;

private:
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class World;

    /// Every frame after `OnStart`, while enabled. This default takes the component off the frame's list,
    /// which is why an override cannot call it.
    virtual void OnUpdate() { hasUpdate_ = false; }

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due. The steps may change anything, so
    /// each is decided from the state as it is by then.
    void CatchUp();
    void Finish();

    template <class... Arguments>
    void Run(void (Component::*step)(Arguments...), Arguments... arguments) {
        try {
            (this->*step)(arguments...);
        } catch (...) {
            LogFailure();
        }
    }
    void LogFailure() const;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool isLive_ = false;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isDying_ = false;
    bool isFinished_ = false;
    bool hasUpdate_ = true;
    bool isListed_ = false;
};
