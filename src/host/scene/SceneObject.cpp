/*
 * Keeps the tree of scene objects: it moves, orders and finds them and tells their components what
 * changed. A parent owns its children through raw pointers, which Adopt takes from a
 * std::unique_ptr and Detach hands back. MoveUnder joins the two, and the notifications follow
 * once the tree has its new shape. Notify runs a step on each component of one object.
 */
#include "host/scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "host/core/BoundEvent.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/World.h"

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive).Operation("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return SceneObject(std::move(name)).Clone(parent);
}

SceneObject::~SceneObject() {
    EndLifetime();
    // children_ owns its objects. Their destructors leave this list alone, so the loop can run
    // over it.
    for (const SceneObject* const child : children_) delete child;
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + '/' + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.");
    if (std::exchange(layer_, layer) != layer) NotifyPlaceChanged();
}

Scene* SceneObject::scene() const {
    return parent_ ? parent_->scene() : scene_;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (isDying_) return;
    // No scene above an object means that it is part of a template.
    if (!scene() || (parent && !parent->scene())) {
        throw InvalidOperationException(path() + " cannot be moved into or out of a template; clone it.");
    }
    // IsWithin counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsWithin(*this)) throw ArgumentException(path() + " cannot be moved below itself.");
    // Without a parent the object becomes a root, a child of the scene's hidden top object.
    MoveUnder(parent ? *parent : scene()->top(), keep);
}

void SceneObject::KeepAcrossScenes() {
    if (!isDying_ && scene()) MoveUnder(World::Get().persistentScene().top(), Keep::WorldPlacement);
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::ranges::remove(siblings, this).begin(), siblings.end());
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and an
    // index of 2 or more puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    NotifyParentChanged();
    parent_->NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
    if (child == children_.end()) return {};
    // "Canvas/Logo" finds Canvas here and asks it for "Logo". Only the first child of a name is
    // followed, even if the rest of the path lies under a later one.
    return slash == std::string_view::npos ? Ref(*child) : (*child)->Find(path.substr(slash + 1));
}

void SceneObject::Add(std::unique_ptr<Component> component) {
    if (!lifetime().isAlive()) throw InvalidOperationException(name_ + " has been destroyed.");
    Component& added = *components_.emplace_back(std::move(component));
    // The component needs its object before either step runs, and OnFieldsChanged comes before the
    // OnCreate that CatchUp may run.
    added.object_ = this;
    added.Run(&Component::OnFieldsChanged);
    added.CatchUp();
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        const TypeInfo* const own = TypeRegistry::Get().Find(typeid(*component));
        if (own && own->IsA(type)) return component.get();
    }
    return {};
}

Binding SceneObject::RequireOperation(const DataNode& name) {
    const std::string_view text = name.AsText();
    const std::size_t dot = text.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the operation's name. Otherwise the
    // last dot splits, so the type's name may hold dots itself.
    const std::string_view operationName = text.substr(dot + 1);
    const TypeInfo* const wanted = dot == text.npos ? nullptr : TypeRegistry::Get().Find(text.substr(0, dot));

    std::vector<const Tracked*> targets;
    for (const auto& component : components_) targets.push_back(component.get());
    // Last, so a component's operation is preferred to one of the same name on the object.
    targets.push_back(this);

    std::vector<std::string> known;
    for (const Tracked* const target : targets) {
        const auto [type, address] = InstanceOf(*target);
        const OperationInfo* const operation = type->FindOperation(operationName);
        if (operation && (dot == text.npos || (wanted && type->IsA(*wanted)))) {
            return {{address, target->lifetime()}, *operation};
        }
        for (const OperationInfo& other : type->operations())
            known.push_back(fmt::format("{}.{}", type->name(), other.name));
    }
    name.Fail(fmt::format("{} has no operation \"{}\"; its operations are {}", name_, text,
                          fmt::join(known, ", ")));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    children_.push_back(child.get());
    child->parent_ = this;
    child->transform_.MarkStale();
    if (isDying_) child->MarkDying();
    // Released only now, so that the child is still freed if push_back throws.
    return *child.release();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    SceneObject& parent = *std::exchange(parent_, nullptr);
    // From the back: the newest objects are the ones that tend to go.
    parent.children_.erase(
        std::ranges::find(parent.children_.rbegin(), parent.children_.rend(), this).base() - 1);
    return std::unique_ptr<SceneObject>(this);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (parent_ == &parent) return;
    SceneObject& previous = *parent_;
    // Read before the move, while the old parent still determines it.
    const Placement placement = transform_.worldPlacement();
    parent.Adopt(Detach());
    previous.NotifyChildrenChanged();
    Settle(keep == Keep::WorldPlacement ? &placement : nullptr);
}

void SceneObject::Settle(const Placement* worldPlacement) {
    // The notification comes first, because a UI rectangle moves its anchor on it.
    NotifyParentChanged();
    if (worldPlacement) transform_.SetWorldPlacement(*worldPlacement);
    parent_->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::NotifyParentChanged() {
    Visit(Inactive::Include, [](SceneObject& object) { object.Notify(&Component::OnParentChanged); });
}

void SceneObject::NotifyChildrenChanged() {
    if (!isDying_) Notify(&Component::OnChildrenChanged);
}

void SceneObject::NotifyPlaceChanged() {
    // Cleared before the step, so a component can call WatchPlace from OnPlaceChanged to hear of
    // the next move.
    if (!std::exchange(isPlaceWatched_, false)) return;
    Notify(&Component::OnPlaceChanged);
}

void SceneObject::Notify(void (Component::*step)()) {
    // The loop runs over the live list, so a step must not add or remove components of this
    // object. Run catches what one throws, and the others still get the step.
    for (const auto& component : components_) component->Run(step);
}
