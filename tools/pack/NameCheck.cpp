/*
 * Compares the names that content mentioned while it was loaded with the names that exist.
 * CheckTextKeys gathers the ids of the English table and CheckUITags the tags in sound scenes and
 * templates; each hands its list to RequireAmong, which reports the mentions that are not in it.
 * The ContentCheck passed in must have loaded everything, as its mentions and sound assets are the
 * input.
 */
#include "pack/NameCheck.h"

#include <fmt/format.h>

#include "foundation/descriptions/CheckedName.h"
#include "foundation/localization/LanguageDescription.h"
#include "foundation/localization/LocalizationConstants.h"
#include "foundation/menus/UITag.h"
#include "host/scene/Template.h"
#include "pack/NearMiss.h"

namespace {

void RequireAmong(const std::vector<std::string>& names, std::string_view category, std::string_view where,
                  const ContentCheck& check, Mistakes& mistakes) {
    for (auto [mention, end] = check.mentions().equal_range(category); mention != end; ++mention) {
        const DataNode& name = mention->second;
        if (std::ranges::find(names, name.text) != names.end()) continue;
        mistakes.Add(name, fmt::format("there is no {} \"{}\" in {}{}", category, name.text, where,
                                       SuggestFor(name.text, names)));
    }
}

void CheckTextKeys(const ContentCheck& check, Mistakes& mistakes) {
    using namespace LocalizationConstants;
    const std::string path = fmt::format("{}{}", RESOURCES_LOCALIZATION_DEFAULT_PATH, DEFAULT_LANGUAGE_CODE);
    const auto asset = check.soundAssets().find(path);
    // Without a sound table every mentioned key would look missing, so no key is checked.
    if (asset == check.soundAssets().end()) return;

    std::vector<std::string> keys;
    const auto& english = dynamic_cast<const Corvantine::I18n::Data::LanguageDescription&>(*asset->second);
    for (const auto& [key, text] : english.values) keys.push_back(key);
    RequireAmong(keys, TextKeys::Name, path, check, mistakes);
}

// Null for an asset that is neither a scene nor a template, which CheckUITags passes over.
const SceneObject* TopOf(const Asset* asset) {
    if (const auto* const scene = dynamic_cast<const SceneAsset*>(asset)) return &scene->top();
    const auto* const original = dynamic_cast<const Template*>(asset);
    return original ? &original->root() : nullptr;
}

void CheckUITags(const ContentCheck& check, Mistakes& mistakes) {
    std::vector<std::string> tags;
    for (const auto& [path, asset] : check.soundAssets()) {
        const SceneObject* const top = TopOf(asset);
        if (!top) continue;
        // Tags on inactive objects count too, so a name may refer to something that is hidden at
        // first.
        for (const auto& tag : top->GetComponentsInChildren<Corvantine::UI::UITag>(Inactive::Include))
            tags.insert(tags.end(), tag->tags.begin(), tag->tags.end());
    }
    RequireAmong(tags, UITags::Name, "any template or scene", check, mistakes);
}

} // namespace

void CheckNames(const Content&, const ContentCheck& check, Mistakes& mistakes) {
    // A faulty template's tags are unknown, and would all be reported as missing.
    if (mistakes.messages().empty()) CheckUITags(check, mistakes);
    // Runs after the tag check, because a text key reported here would make the list of mistakes
    // non-empty and so switch that check off.
    CheckTextKeys(check, mistakes);
}
