#pragma once

#include "foundation/pools/ObjectPool.h"
#include "host/core/TypeName.h"
#include "host/scene/SceneObject.h"

/// A pool of clones of one template. Idle ones wait, inactive, under a container in the active scene; a
/// borrowed one is active and a root of that scene.
template <std::derived_from<Component> T>
class PrefabPool final : public ObjectPool<Ref<T>> {
public:
    PrefabPool(Ref<T> prefab, int prefillAmount)
        : prefab_(prefab), container_(SceneObject::Create("PrefabPool-" + ShortNameOf(typeid(T)))) {
        this->Prefill(prefillAmount);
    }

    const Ref<SceneObject>& container() const { return container_; }

private:
    Ref<T> CreateNewObject() override { return prefab_->object().Clone()->template GetComponent<T>(); }

    void ActivateObject(const Ref<T>& clone) override {
        clone->object().SetActive(true);
        clone->object().SetParent({});
    }

    // While a scene unloads, the clones may go before whoever returns or clears them.

    void DeactivateObject(const Ref<T>& clone) override {
        if (!clone) return;
        clone->object().SetParent(container_);
        clone->object().SetActive(false);
    }

    void DestroyObject(const Ref<T>& clone) override {
        if (clone) clone->object().Destroy();
    }

    Ref<T> prefab_;
    Ref<SceneObject> container_;
};
