#include "host/scene/World.h"

#include "host/core/Log.h"
#include "host/scene/Template.h"

World::World() {
    for (int i = 0; i < 2; ++i) scenes_.emplace_back(EmptyScene())->top().activeInHierarchy_ = true;
}

World::~World() {
    Clear();
}

Ref<Scene> World::LoadScene(const SceneAsset& asset, SceneLoadMode mode) {
    std::unique_ptr<Scene> created(new Scene(asset.top().Copy()));
    const Ref<Scene> scene = created.get();
    if (mode == SceneLoadMode::Single) {
        // The new scene is still inactive, so nothing in it runs before the old ones have gone.
        Unload(ReplaceScenes(std::move(created)));
    } else {
        scenes_.insert(scenes_.end() - 1, std::move(created));
    }

    // Any of these steps may load yet another scene.
    if (scene) scene->top().RefreshActivity();
    if (scene) Log::Guarded("SceneLoaded", [&] { SceneLoaded.Raise(*scene); });
    return scene;
}

void World::StartComponents() {
    // Whatever an OnStart enables starts in the same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* const component = starting_[i].get();
        if (!component) continue;
        if (!component->isLive_) {
            component->isListed_ = false;
            continue;
        }
        component->isStarted_ = true;
        updating_.emplace_back(component);
        component->Run(&Component::OnStart);
    }
    starting_.clear();
}

void World::UpdateComponents() {
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* const component = updating_[i].get();
        if (component && component->isLive_) component->Run(&Component::OnUpdate);
    }
    std::erase_if(updating_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->isListed_ = component->isLive_ && component->hasUpdate_;
        return !component->isListed_;
    });
}

void World::DestroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->DestroyComponentImmediately();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyImmediately();
        }
    }
    // Each list is taken first, because a destructor may destroy something else.
    while (!deadComponents_.empty() || !deadObjects_.empty() || !deadScenes_.empty()) {
        std::exchange(deadComponents_, {});
        std::exchange(deadObjects_, {});
        std::exchange(deadScenes_, {});
    }
}

void World::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->isLive_) component->Run(&Component::OnApplicationPause, isPaused);
    }
}

void World::Clear() {
    // The stand-ins are inactive, so what an OnDestroy creates from here on never comes to life.
    Unload(ReplaceScenes(EmptyScene()));
    std::vector<std::unique_ptr<Scene>> persistent;
    persistent.push_back(std::exchange(scenes_.back(), EmptyScene()));
    Unload(std::move(persistent));
    DestroyDoomed();
}

std::unique_ptr<Scene> World::EmptyScene() {
    return std::unique_ptr<Scene>(new Scene(std::unique_ptr<SceneObject>(new SceneObject(""))));
}

std::vector<std::unique_ptr<Scene>> World::ReplaceScenes(std::unique_ptr<Scene> replacement) {
    std::vector<std::unique_ptr<Scene>> old = std::exchange(scenes_, {});
    scenes_.push_back(std::move(replacement));
    scenes_.push_back(std::move(old.back()));
    old.pop_back();
    return old;
}

void World::Enlist(Component& component) {
    if (component.isListed_ || !component.hasUpdate_) return;
    component.isListed_ = true;
    (component.isStarted_ ? updating_ : starting_).emplace_back(&component);
}

void World::Unload(std::vector<std::unique_ptr<Scene>> scenes) {
    // All are marked first, so that no OnDisable can bring a neighbour back to life.
    for (const auto& scene : scenes) scene->top().MarkDying();
    for (auto& scene : scenes) {
        scene->top().FinishDestruction();
        scene->EndLifetime();
        deadScenes_.push_back(std::move(scene));
    }
}
