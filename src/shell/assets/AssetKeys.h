#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Corvantine::AssetManagement {

namespace AssetBundleConstants {
inline constexpr std::string_view ASSET_BUNDLE_ASSETS_PATH = "Assets/AssetBundles/";
inline constexpr std::string_view ASSET_BUNDLE_SCENE_PATH = "Assets/AssetBundles/Scenes/";
} // namespace AssetBundleConstants

/// The key of an asset by its name and the type asked for: texts end in ".txt", templates in the template
/// extension, other data assets in ".asset". A sprite or a sound keeps the extension that its name has.
std::string AssetKeyOf(std::string_view name, const std::type_info& type);

/// "MainMenu" is "Assets/AssetBundles/Scenes/MainMenu.scene".
std::string SceneKeyOf(std::string_view name);

} // namespace Corvantine::AssetManagement
