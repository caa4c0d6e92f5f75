/*
 * Keeps parsed YAML by path and builds an asset from it on request, looking up the sources that it
 * names in the same map.
 */
#include "support/InlineContent.h"

#include "pack/Content.h"

void InlineContent::Add(const std::string& path, std::string_view yaml) {
    // Adding a path again replaces its source.
    sources_[path] = ParseYaml(yaml, path + ".yaml");
}

void InlineContent::RequireExists(const DataNode& name) const {
    Source(name);
}

PackedAsset InlineContent::Fetch(const std::string& path) {
    const DataNode name{.kind = DataNode::Kind::Scalar, .text = path};
    return AssetFromData(Source(name), [this](const DataNode& nested) { return Source(nested); }).packed;
}

const DataNode& InlineContent::Source(const DataNode& name) const {
    const auto found = sources_.find(name.text);
    if (found == sources_.end()) name.FailExpecting("the name of an asset");
    return found->second;
}
