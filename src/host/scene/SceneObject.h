#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/InlineVector.h"
#include "host/core/LargePageHeap.h"
#include "host/scene/Component.h"
#include "host/scene/ComponentCast.h"
#include "host/scene/Transform.h"

class Binding;
class Scene;

enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of a scene or a template: a name, a transform, components and children.
///
/// The searches take any class or interface. They go through an object's own components in order, then its
/// children depth first. The object on which a search is called is searched even when it is inactive.
class SceneObject final : public Tracked, public InLargePages {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object: under `parent`, or else at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The names from the root down: "HomeScreen/Tabs/MapTab".
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// From 0 to 31. A camera draws the layers that its mask names.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    /// Null in a template, whose objects never run.
    Scene* scene() const;

    /// The template or scene that this was cloned from. It stays loaded while the object lives.
    const Ref<const Asset>& source() const { return source_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Null for a root.
    SceneObject* parent() const { return parent_ && !parent_->scene_ ? parent_ : nullptr; }

    /// A view that any change to the children spoils. Copy it before a loop that runs game code.
    std::span<SceneObject* const> children() const { return children_; }

    /// Null makes this a root of its scene. An object that is being destroyed stays where it is.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlacement);
    void SetSiblingIndex(std::size_t index);

    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The first child with that name, or a path of them ("Panel/Title"); inactive ones count.
    Ref<SceneObject> Find(std::string_view path) const;

    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    /// A copy of this object and everything below it, with references among them pointing into the copy.
    /// Only registered components and described fields are copied. It goes under `parent`, or else to the
    /// root of the active scene.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = {}, Keep keep = Keep::LocalPlacement) const;

    /// The same, but the copy's own active flag is off, so that it can be set up before anything in it runs.
    Ref<SceneObject> CloneInactive(Ref<SceneObject> parent = {}, Keep keep = Keep::LocalPlacement) const;

    /// At the end of the frame.
    void Destroy();

    /// Empties every handle now. The memory lasts until the end of the frame, so running methods can return.
    void DestroyImmediately();

    /// On an active object the component gets `OnCreate` and `OnEnable` before this returns.
    template <class T, class... Arguments>
    Ref<T> AddComponent(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const Ref<T> added = component.get();
        Add(std::move(component));
        return added;
    }
    void Add(std::unique_ptr<Component> component);

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* const found = Match<T>(*component)) return {found, component->lifetime()};
        }
        return {};
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (const Ref<T> found = GetComponent<T>()) return found;
        for (const SceneObject* const child : children_) {
            if (inactive == Inactive::Skip && !child->activeSelf_) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Visit(inactive, [&](const SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    /// On this object or the nearest one above it, active or not.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParents<T>();
    }

    /// Calls `visit` with this object and those below it. It must not change the hierarchy.
    template <class Visitor>
    void Visit(Inactive inactive, Visitor&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* const child : children_) {
            if (inactive == Inactive::Include || child->activeSelf_) child->Visit(inactive, visit);
        }
    }

    /// The described operation of that name ("Close", or "View.Close" to pick the component), on the first
    /// component that has one or else on the object itself. A missing one is a mistake at `name`.
    Binding RequireOperation(const DataNode& name);

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    static T* Match(Component& component) {
        return ComponentCast<T>(component);
    }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* const match = Match<T>(*component)) found.emplace_back(match, component->lifetime());
        }
    }

    struct Cloning;
    Ref<SceneObject> PlaceCopy(bool active, const Ref<SceneObject>& parent, Keep keep) const;

    /// An object outside every scene, in which nothing has run.
    std::unique_ptr<SceneObject> Copy() const;
    std::unique_ptr<SceneObject> CopyStructure(Cloning& cloning) const;

    // These two only relink; `Settle` then tells the components and runs the steps that are due.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void Settle(const Placement* worldPlacement);
    void MoveUnder(SceneObject& parent, Keep keep);

    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void NotifyPlaceChanged();
    void Notify(void (Component::*step)());

    /// Brings `activeInHierarchy` up to date from here down, and then runs the steps that are due.
    void RefreshActivity();
    void RefreshActiveFlags(std::vector<Component*>& affected);

    void RequireScene() const;
    void MarkDying();
    void FinishDestruction();
    void Remove(Component& component);

    Transform transform_{*this};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isDying_ = false;

    /// Whether a component waits for `OnPlaceChanged`.
    bool isPlaceWatched_ = false;

    // What a move reads of each object it reaches, next to the transform, so that it takes few cache lines.
    SceneObject* parent_ = nullptr;

    /// Set only on a scene's hidden top object, whose children are the scene's roots.
    Scene* scene_ = nullptr;

    /// Owned. Plain pointers, so that `children()` needs no adaptor.
    InlineVector<SceneObject*, 1> children_;
    InlineVector<std::unique_ptr<Component>, 1> components_;

    Ref<const Asset> source_;
    std::string name_;
};
