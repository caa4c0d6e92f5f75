/*
 * Loads every asset that could be read through the AssetStore base and records what goes wrong.
 * The constructor does all the work: LoadAll loads the assets while MentionAsset, Mention and
 * CheckLater take notes, and RunChecks then works through the noted references and checks. Only
 * assets without a fault in themselves or their dependencies get into soundAssets_, which decides
 * whose checks are run.
 */
#include "pack/ContentCheck.h"

#include <algorithm>

#include "host/core/TypeRegistry.h"
#include "host/scene/Template.h"

namespace {

/// The node's place, without all that is below it.
DataNode PlaceOf(const DataNode& node) {
    return {.file = node.file, .line = node.line};
}

bool IsTemplateWithoutObjects(const Asset& asset) {
    const auto* const source = dynamic_cast<const ObjectSource*>(&asset);
    return source && !source->FindOnRoot(TypeRegistry::Get().Require<SceneObject>()).target;
}

} // namespace

ContentCheck::ContentCheck(const Content& content, Mistakes& mistakes)
    : content_(content), mistakes_(mistakes) {
    LoadAll();
    RunChecks();
}

void ContentCheck::MentionAsset(const DataNode& name, const TypeInfo& type) {
    mentionedAssets_.emplace_back(name, &type);
}

void ContentCheck::Mention(std::string_view category, const DataNode& name) {
    mentions_.emplace(category, name);
}

void ContentCheck::CheckLater(const DataNode& where, std::function<void()> check) {
    // The owner lets RunChecks skip the check when that asset is not sound. A check without an
    // owner is skipped too.
    laterChecks_.push_back({current(), PlaceOf(where), std::move(check)});
}

PackedAsset ContentCheck::Fetch(const std::string& path) {
    const ContentAsset& asset = content_.assets.at(path);
    if (asset.failure) std::rethrow_exception(asset.failure);
    // Encoding and decoding again gives the readers the same form that goes into an archive, not
    // the data as it was parsed.
    return PackedAsset::Decode(asset.packed.Encode());
}

void ContentCheck::Fill(Asset& asset, PackedAsset packed) {
    // Taken first, because `packed` is moved away before an error can be reported.
    const DataNode place = PlaceOf(packed.data);
    try {
        AssetStore::Fill(asset, std::move(packed));
    } catch (...) {
        mistakes_.Add(place, MessageOf(std::current_exception()));
        // The part that was read stands in for it, so that those who name it go on to their own mistakes.
        faulty_.insert(asset.path());
        // Without a root object there is nothing that could stand in, so the load itself fails.
        if (IsTemplateWithoutObjects(asset)) throw;
    }
}

void ContentCheck::LoadAll() {
    std::vector<const Asset*> loaded;
    for (const auto& [path, asset] : content_.assets) {
        if (!asset.failure)
            mistakes_.Try(asset.packed.data, [&, &path = path] { loaded.push_back(&Load(path)); });
    }
    // Soundness is judged after the last load, since faulty_ grows until then.
    for (const Asset* const asset : loaded) {
        if (IsSound(*asset)) soundAssets_[asset->path()] = asset;
    }
}

void ContentCheck::RunChecks() {
    ReadContext context(*this);
    // Taking the list out first keeps the loop valid if resolving a reference mentions further
    // assets.
    for (const auto& [name, type] : std::exchange(mentionedAssets_, {})) {
        mistakes_.Try(name, [&, &name = name, &type = type] { context.ResolveReference(name, *type); });
    }
    for (const LaterCheck& check : std::exchange(laterChecks_, {})) {
        if (check.owner && soundAssets_.contains(check.owner->path())) mistakes_.Try(check.where, check.run);
    }
    for (const auto& [path, asset] : soundAssets_) {
        mistakes_.Try(content_.assets.at(path).packed.data, [&asset = asset] { asset->Check(); });
    }
}

bool ContentCheck::IsSound(const Asset& asset) const {
    return faulty_.empty() || std::ranges::none_of(WithDependencies({&asset}), [&](const Asset* needed) {
               return faulty_.contains(needed->path());
           });
}
