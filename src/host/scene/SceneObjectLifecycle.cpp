#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/scene/World.h"

void SceneObject::Destroy() {
    RequireScene();
    World::Get().doomedObjects_.emplace_back(this);
}

void SceneObject::DestroyImmediately() {
    if (isDying_) return;
    RequireScene();
    MarkDying();
    FinishDestruction();
}

void SceneObject::RequireScene() const {
    if (!isDying_ && !scene())
        throw InvalidOperationException("The template " + path() + " cannot be destroyed.");
}

void SceneObject::RefreshActivity() {
    // The steps run game code, which may come back here; each call works on its own stretch of the list.
    std::vector<Component*>& due = World::Get().dueComponents_;
    const std::size_t first = due.size();
    RefreshActiveFlags(due);
    for (std::size_t i = first, end = due.size(); i < end; ++i) due[i]->CatchUp();
    due.resize(first);
}

void SceneObject::RefreshActiveFlags(std::vector<Component*>& affected) {
    const bool active =
        activeSelf_ && !isDying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* const child : children_) child->RefreshActiveFlags(affected);
}

void SceneObject::MarkDying() {
    Visit(Inactive::Include, [](SceneObject& object) { object.isDying_ = true; });
}

void SceneObject::FinishDestruction() {
    RefreshActivity();

    // An OnDestroy may add to what is being destroyed, so look again until nothing is left.
    std::vector<Component*>& due = World::Get().dueComponents_;
    const std::size_t first = due.size();
    do {
        due.resize(first);
        Visit(Inactive::Include, [&](const SceneObject& object) {
            for (const auto& component : object.components_) {
                if (!component->isFinished_) due.push_back(component.get());
            }
        });
        for (std::size_t i = first, end = due.size(); i < end; ++i) due[i]->Finish();
    } while (due.size() > first);

    Visit(Inactive::Include, [](SceneObject& object) {
        for (const auto& component : object.components_) component->EndLifetime();
        object.EndLifetime();
    });
    if (SceneObject* const parent = parent_) {
        World::Get().deadObjects_.push_back(Detach());
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::Remove(Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    World::Get().deadComponents_.push_back(std::move(*found));
    components_.erase(found);
}
