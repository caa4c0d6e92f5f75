#include "host/core/Exceptions.h"
#include "host/core/TypeRegistry.h"
#include "host/scene/World.h"

namespace {

/// The components that have no place in the registry are ones that code added for its own bookkeeping.
const TypeInfo* CloneableType(const Component& component) {
    const TypeInfo* const type = TypeRegistry::Get().Find(typeid(component));
    return type && type->isCreatable() ? type : nullptr;
}

} // namespace

struct SceneObject::Cloning {
    struct Pair {
        const TypeInfo* type;
        const Component* original;
        Component* clone;
    };

    CloneMap clones;
    std::vector<Pair> components;
};

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent, Keep keep) const {
    return PlaceCopy(activeSelf_, parent, keep);
}

Ref<SceneObject> SceneObject::CloneInactive(Ref<SceneObject> parent, Keep keep) const {
    return PlaceCopy(false, parent, keep);
}

Ref<SceneObject> SceneObject::PlaceCopy(bool active, const Ref<SceneObject>& parent, Keep keep) const {
    SceneObject& place = parent ? *parent : World::Get().activeScene().top();
    if (!place.scene())
        throw InvalidOperationException("Nothing can be added to the template " + place.path() + ".");
    const Placement placement = keep == Keep::WorldPlacement ? transform_.worldPlacement() : Placement();

    const Ref<SceneObject> clone = &place.Adopt(Copy());
    clone->activeSelf_ = active;
    clone->Settle(keep == Keep::WorldPlacement ? &placement : nullptr);
    return clone;
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    Cloning cloning;
    std::unique_ptr<SceneObject> copy = CopyStructure(cloning);
    cloning.clones.Seal();
    for (const auto& [type, original, clone] : cloning.components) {
        type->CloneFields(dynamic_cast<void*>(clone), dynamic_cast<const void*>(original), cloning.clones);
    }
    for (const Cloning::Pair& pair : cloning.components) pair.clone->Run(&Component::OnFieldsChanged);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(Cloning& cloning) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name_));
    copy->transform_.CopyFrom(transform_);
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->source_ = source_;
    cloning.clones.Add(*this, *copy);

    copy->components_.reserve(components_.size());
    for (const auto& original : components_) {
        const TypeInfo* const type = CloneableType(*original);
        if (!type) continue;
        Component& clone = *copy->components_.emplace_back(CreateAs<Component>(*type));
        clone.object_ = copy.get();
        cloning.clones.Add(*original, clone);
        cloning.components.push_back({type, original.get(), &clone});
    }

    copy->children_.reserve(children_.size());
    for (const SceneObject* const child : children_) copy->Adopt(child->CopyStructure(cloning));
    return copy;
}
