/*
 * Generates an index asset that links each description's id to its path and type name.
 * WriteDescriptionLinker goes through the data assets already in the content, gathers the links by
 * id and stores the finished list in the same content. It has to run after the files are read, and
 * before loading if the index is to be checked and packed like other assets.
 */
#include "pack/DescriptionLinks.h"

#include <map>

#include <fmt/format.h>

#include "foundation/descriptions/Description.h"
#include "foundation/descriptions/ScriptableDescriptionLinker.h"
#include "host/assets/AssetKey.h"
#include "host/core/TypeRegistry.h"

namespace {

DataNode Scalar(std::string key, std::string text) {
    return {.kind = DataNode::Kind::Scalar, .key = std::move(key), .text = std::move(text)};
}

DataNode Link(long long id, const std::string& path, const std::string& typeName) {
    return {
        .kind = DataNode::Kind::Map,
        .children = {Scalar("Id", std::to_string(id)), Scalar("Path", path), Scalar("typeName", typeName)}};
}

} // namespace

void WriteDescriptionLinker(Content& content, Mistakes& mistakes) {
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo& description = types.Require<Corvantine::Descriptions::Description>();

    // By id, so that the index reads the same however the files were found.
    std::map<long long, std::pair<std::string, DataNode>> links;
    for (const auto& [path, asset] : content.assets) {
        if (asset.failure || asset.extension != AssetKey::DataExtension) continue;
        const TypeInfo* const type = types.Find(asset.packed.type);
        if (!type || !type->IsA(description)) continue;

        const DataNode& data = asset.packed.data;
        // Each description is tried on its own, so one with a missing or repeated id is reported
        // and the rest still get their links.
        mistakes.Try(data, [&, &path = path] {
            const DataNode& id = data.Require("id");
            // Assets come in path order and the first keeps the id: if `A` and `B` both have id 7,
            // `A` is linked and the message stands at `B`.
            const auto [taken, isNew] =
                links.try_emplace(id.AsInteger(), path, Link(id.AsInteger(), path, type->fullName()));
            if (!isNew)
                id.Fail(fmt::format("the id {} is {}'s already; give each description its own", id.text,
                                    taken->second.first));
        });
    }

    DataNode list{.kind = DataNode::Kind::List, .key = "links"};
    for (auto& [id, link] : links) list.children.push_back(std::move(link.second));
    DataNode root{.kind = DataNode::Kind::Map, .children = {std::move(list)}};
    // Assigned after the loop over the assets. It replaces whatever already stood at this path,
    // and writes an empty list when there are no descriptions.
    content.assets[std::string(DescriptionLinkerPath)] = {
        AssetKey::DataExtension,
        {types.Require<Corvantine::Descriptions::ScriptableDescriptionLinker>().fullName(), std::move(root)}};
}
