/*
 * Reads the YAML plan of the bundles and works out which bundle each asset belongs to. The folders
 * are read first, into a map from folder to bundle index, and each asset path is then looked up in
 * it from the inside outwards. The plan is filled in place, all within one Mistakes::Try.
 */
#include "pack/BundlePlan.h"

#include <fmt/format.h>

#include "host/assets/format/ContentFiles.h"
#include "pack/Disk.h"

namespace {

// The folder entry that takes in assets for which no closer folder is listed.
constexpr std::string_view Everything = ".";

int ReadSetting(const DataNode& download, std::string_view key) {
    constexpr int Largest = 255;
    const DataNode* const setting = download.Find(key);
    // A setting that is left out counts as 0, which is in range, so the pointer is not null where
    // the failure is reported below.
    const long long number = setting ? setting->AsInteger() : 0;
    if (number < 0 || number > Largest) setting->FailExpecting(fmt::format("a number from 0 to {}", Largest));
    return static_cast<int>(number);
}

BundleOptions ReadDownloadSettings(const DataNode* download) {
    if (!download) return {};
    download->AllowOnly({"timeoutSeconds", "redirectLimit", "retryCount"});
    return {.timeoutSeconds = ReadSetting(*download, "timeoutSeconds"),
            .redirectLimit = ReadSetting(*download, "redirectLimit"),
            .retryCount = ReadSetting(*download, "retryCount")};
}

/// Gives each folder's place in the plan's bundles.
std::map<std::string, std::size_t> ReadBundles(const DataNode& data, BundlePlan& plan) {
    const BundleOptions settings = ReadDownloadSettings(data.Find("download"));
    std::map<std::string, std::size_t> folders;
    for (const DataNode& bundle : data.Require("bundles").AsMap()) {
        if (!ContentFiles::IsPlainName(bundle.key))
            bundle.Fail("expected a name of letters, digits, - and _");
        for (const DataNode& folder : bundle.AsList()) {
            // The bundle is added only after its folders, so the current size is the index it will
            // get: 0 for the first. A folder that is already in the map is refused.
            if (!folders.emplace(folder.AsText(), plan.bundles.size()).second) {
                folder.Fail(fmt::format("\"{}\" is in two bundles", folder.text));
            }
        }
        plan.bundles.emplace_back(settings).name = bundle.key;
    }
    return folders;
}

/// The innermost folder that is listed decides.
std::optional<std::size_t> FindBundle(std::filesystem::path path,
                                      const std::map<std::string, std::size_t>& folders) {
    while (!path.empty() && !folders.contains(path)) path = path.parent_path();
    // "Art/Ships/Red.svg" is tried as itself, then as "Art/Ships", then as "Art". An empty path
    // means that none was listed, which leaves the entry for everything, if there is one.
    const auto found = folders.find(path.empty() ? std::string(Everything) : path.string());
    return found == folders.end() ? std::nullopt : std::optional(found->second);
}

void ReadPlan(const DataNode& data, const Content& content, BundlePlan& plan) {
    data.AllowOnly({"builtIn", "bundles", "download"});
    const std::map<std::string, std::size_t> folders = ReadBundles(data, plan);
    for (const auto& [path, asset] : content.assets) {
        const std::optional<std::size_t> bundle = FindBundle(path, folders);
        // Each asset must land in a bundle, so a plan without an entry for everything has to cover
        // all folders that hold assets.
        if (!bundle) data.Require("bundles").Fail("expected a bundle for the folder of " + path);
        plan.bundleOf[path] = *bundle;
    }
    if (const DataNode* const builtIn = data.Find("builtIn")) {
        for (const DataNode& name : builtIn->AsList()) {
            content.Require(name);
            plan.builtIn.push_back(name.text);
        }
    }
}

} // namespace

BundlePlan ReadBundlePlan(const std::filesystem::path& folder, const Content& content, Mistakes& mistakes) {
    const std::string file = std::string(ContentPrefix).append(BundlePlanFile);
    BundlePlan plan;
    // The file is read from the folder, but its mistakes are placed under the name with the
    // content prefix.
    mistakes.Try(PlaceIn(file),
                 [&] { ReadPlan(ParseYaml(ReadFile(folder / BundlePlanFile), file), content, plan); });
    return plan;
}
