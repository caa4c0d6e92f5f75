#include "shell/assets/AssetKeys.h"

#include "host/assets/AssetKey.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioClip.h"
#include "host/core/TypeInfo.h"
#include "host/core/TypeRegistry.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Template.h"

namespace Corvantine::AssetManagement {
namespace {

/// Empty for a type whose name keeps its own extension.
std::string_view ExtensionFor(const std::type_info& type) {
    if (type == typeid(TextAsset)) return AssetKey::TextExtension;
    if (type == typeid(Template)) return AssetKey::TemplateExtension;
    if (type == typeid(Asset) || type == typeid(Sprite) || type == typeid(AudioClip) ||
        type == typeid(SceneAsset))
        return {};
    // Whatever else the registry knows and can be loaded is data.
    return TypeRegistry::Get().Find(type) ? AssetKey::DataExtension : std::string_view();
}

/// Only the last part of the path can have an extension: "Art/v1.2/Star" has none.
std::string_view WithoutExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    return dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)
               ? name
               : name.substr(0, dot);
}

} // namespace

std::string AssetKeyOf(std::string_view name, const std::type_info& type) {
    const std::string_view extension = ExtensionFor(type);
    std::string key(AssetBundleConstants::ASSET_BUNDLE_ASSETS_PATH);
    if (extension.empty()) return key.append(name);
    return key.append(WithoutExtension(name)).append(extension);
}

std::string SceneKeyOf(std::string_view name) {
    return std::string(AssetBundleConstants::ASSET_BUNDLE_SCENE_PATH)
        .append(name)
        .append(AssetKey::SceneExtension);
}

} // namespace Corvantine::AssetManagement
