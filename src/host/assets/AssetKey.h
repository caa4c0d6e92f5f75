#pragma once

#include <string_view>

/// A key is `Prefix`, the asset's path and the extension of its kind: "Assets/AssetBundles/Art/Star.png".
/// Wherever a key is asked for, the bare path that an `AssetReference` holds will do too.
namespace AssetKey {

inline constexpr std::string_view Prefix = "Assets/AssetBundles/";

/// The scene "MainMenu" has the path "Scenes/MainMenu".
inline constexpr std::string_view SceneFolder = "Scenes/";

inline constexpr std::string_view DataExtension = ".asset";
inline constexpr std::string_view TemplateExtension = ".template";
inline constexpr std::string_view SceneExtension = ".scene";
inline constexpr std::string_view TextExtension = ".txt";
inline constexpr std::string_view SpriteExtension = ".png";
inline constexpr std::string_view SoundExtension = ".wav";

/// The label that every bundle has.
inline constexpr std::string_view DefaultLabel = "default";

} // namespace AssetKey
