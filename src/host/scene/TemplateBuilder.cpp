#include "host/scene/TemplateBuilder.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "host/core/BoundEvent.h"
#include "host/core/ReadValue.h"
#include "host/core/TypeRegistry.h"

namespace {

bool PathEndsWith(const SceneObject& object, std::string_view path, const SceneObject& scope) {
    const std::size_t slash = path.rfind('/');
    if (&object == &scope || object.name() != path.substr(slash + 1)) return false;
    return slash == path.npos || PathEndsWith(*object.parent(), path.substr(0, slash), scope);
}

/// The matches that lie least deep, so that a file's own "Label" wins over those inside its buttons.
std::vector<SceneObject*> NearestMatches(SceneObject& scope, std::string_view name) {
    std::vector<SceneObject*> level{&scope}, matches;
    while (!level.empty() && matches.empty()) {
        for (const SceneObject* const parent : std::exchange(level, {})) {
            level.insert(level.end(), parent->children().begin(), parent->children().end());
        }
        std::ranges::copy_if(level, std::back_inserter(matches),
                             [&](const SceneObject* object) { return PathEndsWith(*object, name, scope); });
    }
    return matches;
}

Vec2 ReadVec2(const DataNode& data, ReadContext& context) {
    Vec2 value{};
    ReadValue(value, data, context);
    return value;
}

} // namespace

SceneObject& RequireObject(SceneObject& scope, std::string_view name, const DataNode& where) {
    if (name == ".") return scope;
    const std::vector<SceneObject*> matches = NearestMatches(scope, name);
    if (matches.size() == 1) return *matches.front();

    std::vector<std::string> choices;
    if (matches.empty()) {
        scope.Visit(Inactive::Include, [&](const SceneObject& object) {
            const std::string choice = &object == &scope ? "." : object.name();
            if (std::ranges::find(choices, choice) == choices.end()) choices.push_back(choice);
        });
        where.Fail(
            fmt::format("there is no object \"{}\"; the objects are {}", name, fmt::join(choices, ", ")));
    }
    for (const SceneObject* const match : matches)
        choices.push_back(match->path().substr(scope.path().size() + 1));
    where.Fail(fmt::format("\"{}\" could be any of {}", name, fmt::join(choices, ", ")));
}

AnyRef FindOnObject(SceneObject& object, const TypeInfo& type) {
    if (type.cppType() == typeid(SceneObject)) return {&object, object.lifetime()};
    const Ref<Component> component = object.GetComponent(type);
    return component ? AnyRef{InstanceOf(*component).As(type), component.lifetime()} : AnyRef();
}

std::unique_ptr<SceneObject> TemplateBuilder::BuildTemplate(const DataNode& data) {
    std::unique_ptr<SceneObject> root = NewObject(source_.name());
    Define(*root, data, *root);
    return root;
}

std::unique_ptr<SceneObject> TemplateBuilder::BuildScene(const DataNode& data) {
    data.AllowOnly({"objects"});
    std::unique_ptr<SceneObject> top = NewObject(source_.name());
    sceneTop_ = top.get();
    AddChildren(*top, data.Require("objects"), *top);
    return top;
}

void TemplateBuilder::ReadFields(SceneObject& root) {
    for (const auto& [component, fields, scope] : entries_) {
        scope_ = scope;
        const Instance instance = InstanceOf(*component);
        instance.type->Read(instance.object, *fields, *this);
    }

    // From the top down, as in a clone. A mistake is blamed on the last place that set the component.
    std::unordered_map<const Component*, const DataNode*> places;
    for (const Entry& entry : entries_) places[entry.component] = entry.fields;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        component->OnFieldsChanged();
        assets().CheckLater(*places.at(component.get()), [component] { component->Check(); });
    }
}

std::unique_ptr<SceneObject> TemplateBuilder::NewObject(std::string name) const {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->source_ = &source_;
    return object;
}

void TemplateBuilder::Define(SceneObject& object, const DataNode& data, SceneObject& scope) {
    data.AllowOnly({"name", "template", "active", "layer", "position", "rotation", "scale", "components",
                    "children", "overrides"});
    if (const DataNode* const nested = data.Find("template")) {
        if (!nested->isMap()) nested->FailExpecting("a template that the packer has filled in");
        const std::string name = object.name();
        Define(object, *nested, object);
        object.SetName(name);
    }
    if (const DataNode* const name = data.Find("name")) {
        if (name->AsText().empty() || name->text.find('/') != std::string::npos) {
            name->FailExpecting("a name without a slash");
        }
        object.SetName(name->text);
    }
    // Overrides come before this file's own children, so they can only mean what the template brought.
    if (const DataNode* const overrides = data.Find("overrides")) {
        for (const DataNode& change : overrides->AsMap()) {
            change.AllowOnly({"active", "layer", "position", "rotation", "scale", "components", "children"});
            Apply(RequireObject(object, change.key, change), change, scope);
        }
    }
    Apply(object, data, scope);
}

void TemplateBuilder::Apply(SceneObject& object, const DataNode& data, SceneObject& scope) {
    Transform& transform = object.transform();
    if (const DataNode* const active = data.Find("active")) object.activeSelf_ = active->AsBool();
    if (const DataNode* const position = data.Find("position"))
        transform.SetOffset(ReadVec2(*position, *this));
    if (const DataNode* const rotation = data.Find("rotation"))
        transform.SetLocalRotation(rotation->AsFloat());
    if (const DataNode* const scale = data.Find("scale")) transform.SetLocalScale(ReadVec2(*scale, *this));
    if (const DataNode* const layer = data.Find("layer")) {
        const long long number = layer->AsInteger();
        if (number < 0 || number > 31) layer->FailExpecting("a layer from 0 to 31");
        object.Visit(Inactive::Include, [&](SceneObject& below) { below.layer_ = static_cast<int>(number); });
    }
    if (const DataNode* const components = data.Find("components")) {
        for (const DataNode& fields : components->AsMap()) {
            entries_.push_back({&FindOrAddComponent(object, fields), &fields, &scope});
        }
    }
    if (const DataNode* const children = data.Find("children")) AddChildren(object, *children, scope);
}

void TemplateBuilder::AddChildren(SceneObject& parent, const DataNode& list, SceneObject& scope) {
    for (const DataNode& data : list.AsList()) {
        data.Require("name");
        SceneObject& child = parent.Adopt(NewObject(""));
        child.layer_ = parent.layer_;
        Define(child, data, scope);
    }
}

/// The key is the component's class, followed by "#2" for the object's second one of that class.
Component& TemplateBuilder::FindOrAddComponent(SceneObject& object, const DataNode& fields) {
    const std::string_view key = fields.key;
    const std::size_t hash = key.find('#');
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo& type = types.ReadType(key.substr(0, hash), types.Require<Component>(), fields);

    int number = 1;
    const char* const end = key.data() + key.size();
    if (hash != key.npos && std::from_chars(key.data() + hash + 1, end, number).ptr != end) number = 0;
    int count = 0;
    for (const auto& component : object.components_) {
        if (typeid(*component) == type.cppType() && ++count == number) return *component;
    }
    if (number != count + 1)
        fields.Fail(fmt::format("the next {0} here is written {0}#{1}", type.name(), count + 1));

    Component& added = *object.components_.emplace_back(CreateAs<Component>(type));
    added.object_ = &object;
    return added;
}

AnyRef TemplateBuilder::ResolveReference(const DataNode& name, const TypeInfo& type) {
    if (type.IsA(TypeRegistry::Get().Require<Asset>())) return ReadContext::ResolveReference(name, type);
    if (name.isMap()) {
        name.AllowOnly({"asset"});
        return ReadContext::ResolveReference(name.Require("asset"), type);
    }
    const AnyRef found = FindOnObject(RequireNamed(name), type);
    if (!found.target) name.Fail(fmt::format("the object \"{}\" has no {}", name.text, type.name()));
    return found;
}

Binding TemplateBuilder::ResolveOperation(const DataNode* target, const DataNode& call) {
    if (!target && scope_ == sceneTop_)
        call.Fail("a scene has no root to call an operation on, so expected a target");
    return (target ? RequireNamed(*target) : *scope_).RequireOperation(call);
}

SceneObject& TemplateBuilder::RequireNamed(const DataNode& name) const {
    if (scope_ == sceneTop_ && name.AsText() == ".")
        name.Fail("a scene has no root, so expected the name of one of its objects");
    return RequireObject(*scope_, name.AsText(), name);
}
