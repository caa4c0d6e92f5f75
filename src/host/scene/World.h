#pragma once

#include <memory>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Event.h"
#include "host/scene/Scene.h"

class SceneAsset;

enum class SceneLoadMode { Single, Additive };

/// The loaded scenes, and the steps of the frame that belong to their components.
class World : public Ambient<World> {
public:
    World();
    ~World();

    /// Where new roots go: the last scene loaded in single mode, or an unnamed one before that.
    Scene& activeScene() const { return *scenes_.front(); }

    /// The active scene first, and the one that holds the objects kept across loads last.
    std::span<const std::unique_ptr<Scene>> scenes() const { return scenes_; }

    /// Loads a scene now. In single mode the other scenes' objects are destroyed first. Every object gets
    /// `OnCreate` and `OnEnable`, then `SceneLoaded` is raised; `OnStart` comes with the next frame.
    Ref<Scene> LoadScene(const SceneAsset& asset, SceneLoadMode mode = SceneLoadMode::Single);

    Event<Scene&> SceneLoaded;

    /// The first component of that class or interface in any scene.
    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        for (const auto& scene : scenes_) {
            if (const Ref<T> found = scene->Find<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        for (const auto& scene : scenes_) {
            for (const Ref<T>& found : scene->FindAll<T>(inactive)) all.push_back(found);
        }
        return all;
    }

    /// Calls `visit` with every object of every scene. It must not change the hierarchy.
    template <class Visitor>
    void Visit(Inactive inactive, Visitor&& visit) const {
        for (const auto& scene : scenes_) {
            for (const SceneObject* const root : scene->roots()) {
                if (inactive == Inactive::Include || root->activeSelf()) root->Visit(inactive, visit);
            }
        }
    }

    // The host calls these.
    void StartComponents();
    void UpdateComponents();
    void DestroyDoomed();
    void NotifyPause(bool isPaused);

    /// Destroys every object, the kept ones last. Nothing runs in this world afterwards.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static std::unique_ptr<Scene> EmptyScene();
    Scene& persistentScene() const { return *scenes_.back(); }
    void Enlist(Component& component);

    /// Takes out every scene but the persistent one.
    std::vector<std::unique_ptr<Scene>> ReplaceScenes(std::unique_ptr<Scene> replacement);
    void Unload(std::vector<std::unique_ptr<Scene>> scenes);

    std::vector<std::unique_ptr<Scene>> scenes_;

    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;

    /// A stack of components whose steps are due, kept here so that activating an object allocates nothing.
    std::vector<Component*> dueComponents_;

    // To be destroyed at the end of the frame.
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;

    // Destroyed, and to be freed at the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
};
