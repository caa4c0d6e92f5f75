#pragma once

#include <memory>
#include <vector>

#include "host/core/ReadContext.h"
#include "host/scene/SceneObject.h"

/// Turns the data of a template or a scene into objects. The packer has already put the data of each nested
/// template in place of its name.
class TemplateBuilder final : ReadContext {
public:
    TemplateBuilder(const Asset& source, AssetResolver& assets) : ReadContext(assets), source_(source) {}

    std::unique_ptr<SceneObject> BuildTemplate(const DataNode& data);
    std::unique_ptr<SceneObject> BuildScene(const DataNode& data);

    /// Fills the components of what was built. The data must still be there.
    void ReadFields(SceneObject& root);

private:
    /// A component's fields as one file gives them; a later entry overrides an earlier one.
    struct Entry {
        Component* component;
        const DataNode* fields;

        /// The root of the file in which the fields were written, where names are looked up.
        SceneObject* scope;
    };

    std::unique_ptr<SceneObject> NewObject(std::string name) const;
    void Define(SceneObject& object, const DataNode& data, SceneObject& scope);
    void Apply(SceneObject& object, const DataNode& data, SceneObject& scope);
    void AddChildren(SceneObject& parent, const DataNode& list, SceneObject& scope);
    Component& FindOrAddComponent(SceneObject& object, const DataNode& fields);

    AnyRef ResolveReference(const DataNode& name, const TypeInfo& type) override;
    Binding ResolveOperation(const DataNode* target, const DataNode& call) override;

    /// The object that `name` means where a field is being read. A scene's top is hidden from the game, so
    /// nothing in a scene can name it.
    SceneObject& RequireNamed(const DataNode& name) const;

    const Asset& source_;
    std::vector<Entry> entries_;
    SceneObject* scope_ = nullptr;
    const SceneObject* sceneTop_ = nullptr;
};

/// The object that content means by `name`: "." for `scope` itself, or else the one least deep below it whose
/// path ends that way ("Fill", "Bar/Fill"). None, or two equally deep, is a mistake at `where`.
SceneObject& RequireObject(SceneObject& scope, std::string_view name, const DataNode& where);

/// The object itself, or its first component of that type; empty when it has none.
AnyRef FindOnObject(SceneObject& object, const TypeInfo& type);
