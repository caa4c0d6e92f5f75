/*
 * Turns folders of YAML, SVG and text files into one map of assets, keyed by path without the file
 * extension. ReadContent reads the folders one after another, the files of each in parallel, and
 * fills nested templates in only when all are read, because a template may stand in any of them.
 * Each file goes through ReadAsset, which chooses the reader by extension; YAML goes on to
 * Classify, which chooses the asset type by the keys it finds. An error in one file is added to
 * the mistakes and kept in that asset's `failure`, so the others are still read.
 */
#include "pack/Content.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/assets/AssetKey.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioClip.h"
#include "host/core/TypeRegistry.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Template.h"
#include "pack/Disk.h"
#include "pack/NearMiss.h"
#include "pack/Parallel.h"
#include "pack/media/RenderCache.h"
#include "pack/media/SoundRecipe.h"
#include "pack/media/Svg.h"

namespace fs = std::filesystem;

namespace {

template <class T>
const std::string& NameOf() {
    return TypeRegistry::Get().Require<T>().fullName();
}

/// Paths inside the folder, sorted. An editor's hidden files and backups are left out.
std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // The comparison below uses the path relative to the folder, so only the plan at the top
        // is left out: `bundles.yaml` is skipped, while `Levels/bundles.yaml` would be listed.
        fs::path file = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~') &&
            file != BundlePlanFile) {
            files.push_back(std::move(file));
        }
    }
    // Directory iteration has no fixed order. Sorting makes it repeatable which of two files for
    // the same asset is kept: `Art/Star.svg` comes before `Art/Star.yaml`.
    std::ranges::sort(files);
    return files;
}

/// Nested templates are left as names.
ContentAsset Classify(DataNode data) {
    const TypeRegistry& types = TypeRegistry::Get();
    // The type key is looked for first, so data that has both it and `objects` becomes a data
    // asset. Data with neither key is taken for a template.
    if (const DataNode* const kind = data.Find(TypeKey)) {
        const std::string& type = types.ReadType(*kind, types.Require<Asset>()).fullName();
        return {AssetKey::DataExtension, {type, std::move(data)}};
    }
    if (data.Find("objects")) return {AssetKey::SceneExtension, {NameOf<SceneAsset>(), std::move(data)}};
    return {AssetKey::TemplateExtension, {NameOf<Template>(), std::move(data)}};
}

bool HoldsObjects(const ContentAsset& asset) {
    return asset.extension == AssetKey::SceneExtension || asset.extension == AssetKey::TemplateExtension;
}

ContentAsset ReadYaml(const Bytes& source, const std::string& file, RenderCache& cache) {
    ContentAsset asset = Classify(ParseYaml(source, file));
    if (asset.packed.type == NameOf<AudioClip>()) {
        DataNode& data = asset.packed.data;
        asset.extension = AssetKey::SoundExtension;
        // Synthesis gets the data with the recipe still in it, so the recipe may be erased only
        // afterwards. What is packed then holds the sound as its payload, next to the remaining
        // fields.
        asset.packed.payload = cache.Get(source, [&] { return SynthesiseSound(data); });
        std::erase_if(data.children, [](const DataNode& value) { return value.key == RecipeKey; });
    }
    return asset;
}

ContentAsset ReadAsset(const fs::path& source, const DataNode& place, RenderCache& cache) {
    const std::string& file = *place.file;
    const fs::path kind = source.extension();
    // The asset path drops just the last extension, so a second dot is refused: `Star.old.svg` has
    // the stem `Star.old`, which still has an extension.
    if (source.stem().has_extension() || (kind != ".yaml" && kind != ".svg" && kind != ".txt")) {
        place.Fail("expected a file name with one dot, which ends in .yaml, .svg or .txt");
    }
    const Bytes bytes = ReadFile(source);
    if (kind == ".yaml") return ReadYaml(bytes, file, cache);
    // A text file has no fields, so its data is only the place, which gives later messages a file
    // to name.
    if (kind == ".txt") return {AssetKey::TextExtension, {NameOf<TextAsset>(), place, bytes}};

    Bytes png = cache.Get(bytes, [&] { return Rasterise(bytes, file); });
    return {AssetKey::SpriteExtension, {NameOf<Sprite>(), ReadSpriteFields(bytes, file), std::move(png)}};
}

/// A mistake stays with the asset too, for those that refer to it to run into.
void Attempt(ContentAsset& asset, const DataNode& place, Mistakes& mistakes,
             const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        asset.failure = std::current_exception();
        mistakes.Add(place, MessageOf(asset.failure));
    }
}

/// Messages name a file by `prefix` and its path in the folder.
void ReadFolder(const fs::path& folder, const fs::path& prefix, Content& content, RenderCache& cache,
                Mistakes& mistakes) {
    const std::vector<fs::path> files = ListFiles(folder);
    const auto placeOf = [&](std::size_t i) { return PlaceIn(prefix / files[i]); };

    // Sized up front so that each worker writes to its own element only, and no lock is needed
    // around the vector.
    std::vector<ContentAsset> assets(files.size());
    ForEachInParallel(files.size(), [&](std::size_t i) {
        const DataNode place = placeOf(i);
        // If reading throws, the assignment never happens: the element keeps its default values
        // and gains only the `failure`.
        Attempt(assets[i], place, mistakes, [&] { assets[i] = ReadAsset(folder / files[i], place, cache); });
    });

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = fs::path(files[i]).replace_extension();
        // The first file for a path is kept and a later one is reported. This also holds between
        // folders, so an addition cannot replace an asset of the main folder.
        if (content.assets.try_emplace(path, std::move(assets[i])).second) continue;
        mistakes.Add(placeOf(i), "expected one file for the asset " + path + ", found two");
    }
}

void FillInAllTemplates(Content& content, Mistakes& mistakes) {
    const TemplateLookup lookup = [&](const DataNode& name) {
        const ContentAsset& nested = content.Require(name);
        // Passing the stored exception on makes the outer template fail for the same reason as the
        // nested one, instead of being filled in with data that was never read properly.
        if (nested.failure) std::rethrow_exception(nested.failure);
        if (nested.extension != AssetKey::TemplateExtension) name.FailExpecting("the name of a template");
        return nested.packed.data;
    };
    // The lookup must find every template as it was written, so none is replaced until all are done.
    std::map<std::string, DataNode> filledIn;
    for (auto& [path, asset] : content.assets) {
        if (!HoldsObjects(asset)) continue;
        DataNode& data = filledIn[path] = asset.packed.data;
        Attempt(asset, data, mistakes, [&] { FillInTemplates(data, lookup); });
    }
    for (auto& [path, data] : filledIn) content.assets[path].packed.data = std::move(data);
}

} // namespace

// An asset whose file failed is found as well, so callers have to look at `failure` themselves. A
// broken file is thus not reported as a missing name too.
const ContentAsset& Content::Require(const DataNode& name) const {
    if (const auto found = assets.find(name.AsText()); found != assets.end()) return found->second;
    std::vector<std::string> paths;
    for (const auto& [path, asset] : assets) paths.push_back(path);
    name.Fail(fmt::format("expected the name of an asset, found \"{}\"{}", name.text,
                          SuggestFor(name.text, paths)));
}

Content ReadContent(const fs::path& folder, const std::vector<fs::path>& additions, RenderCache& cache,
                    Mistakes& mistakes) {
    Content content;
    ReadFolder(folder, ContentPrefix, content, cache, mistakes);
    for (const fs::path& addition : additions) ReadFolder(addition, addition, content, cache, mistakes);
    FillInAllTemplates(content, mistakes);
    return content;
}

ContentAsset AssetFromData(DataNode data, const TemplateLookup& lookup) {
    ContentAsset asset = Classify(std::move(data));
    // Nothing is collected here: an error in the data or in a nested template is thrown to the
    // caller.
    if (HoldsObjects(asset)) FillInTemplates(asset.packed.data, lookup);
    return asset;
}
