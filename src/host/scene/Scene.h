#pragma once

#include <memory>
#include <span>
#include <string>

#include "host/scene/SceneObject.h"

/// A loaded scene: the owner of its root objects.
class Scene final : public Tracked {
public:
    const std::string& name() const { return top_->name(); }

    /// In the order they were added. Like `children()`, a view that any change spoils.
    std::span<SceneObject* const> roots() const { return top_->children(); }

    /// The first component of that class or interface, root by root.
    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        return top_->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        return top_->GetComponentsInChildren<T>(inactive);
    }

    /// By its path from a root: "Canvas/Logo".
    Ref<SceneObject> FindObject(std::string_view path) const { return top_->Find(path); }

    /// The scene asset that this was loaded from, if any.
    const Ref<const Asset>& source() const { return top_->source(); }

    /// Lets an `OnDestroy` tell that its whole scene is going: for another one, or because the app quits.
    bool isUnloading() const { return top_->isDying_; }

private:
    friend class SceneObject;
    friend class World;

    explicit Scene(std::unique_ptr<SceneObject> top) : top_(std::move(top)) { top_->scene_ = this; }

    SceneObject& top() const { return *top_; }

    /// Hidden from the game. Having the roots as its children makes a root no special case.
    std::unique_ptr<SceneObject> top_;
};
