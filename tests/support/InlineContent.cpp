#include "support/InlineContent.h"

#include "host/core/TypeRegistry.h"
#include "host/scene/Template.h"
#include "pack/Yaml.h"

void InlineContent::Add(const std::string& path, std::string_view yaml) {
    sources_[path] = ParseYaml(yaml, path + ".yaml");
}

Asset& InlineContent::Require(const DataNode& name, const TypeInfo& type) {
    Asset& asset = Load(name);
    if (!InstanceOf(asset).type->IsA(type)) name.FailExpecting("the name of a " + type.name());
    return asset;
}

Asset& InlineContent::Load(const DataNode& name) {
    if (const auto loaded = assets_.find(name.AsText()); loaded != assets_.end()) return *loaded->second;

    const TypeRegistry& types = TypeRegistry::Get();
    DataNode data = Source(name);
    const DataNode* const kind = data.Find(TypeKey);
    const TypeInfo& type = kind                   ? types.ReadType(*kind, types.Require<Asset>())
                           : data.Find("objects") ? types.Require<SceneAsset>()
                                                  : types.Require<Template>();
    if (!kind) FillInTemplates(data, [this](const DataNode& nested) { return Source(nested); });

    Asset& asset = *Add(name.text, CreateAs<Asset>(type));
    asset.Load(data, *this);
    asset.OnLoaded();
    return asset;
}

DataNode InlineContent::Source(const DataNode& name) const {
    const auto found = sources_.find(name.text);
    if (found == sources_.end()) name.FailExpecting("the name of an asset");
    return found->second;
}
