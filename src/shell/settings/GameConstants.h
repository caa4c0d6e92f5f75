#pragma once

#include <string>
#include <string_view>

namespace GameConstants {

inline constexpr bool ENABLE_ANALYTICS = true;

inline constexpr std::string_view APP_PACKAGE_NAME = "com.brindlewood.glimmerwharfs";

// Files in the data folder
inline constexpr std::string_view GAME_SAVE_DATA_STORAGE_KEY = "json_save";
inline constexpr std::string_view GAME_SAVE_BACKUP_DATA_STORAGE_KEY = "json_save_backup";

// Scenes
inline constexpr std::string_view APPLICATION_LOADING_SCENE = "ApplicationLoading";
inline constexpr std::string_view MAIN_MENU_SCENE = "MainMenu";
inline constexpr std::string_view GAMEPLAY_SCENE = "Gameplay";

// Assets
inline constexpr std::string_view PROJECT_RELATIVE_RESOURCES_PATH = "Assets/AssetBundles/";
inline constexpr std::string_view BALANCE_DATA_PATH = "BalanceData/";
inline constexpr std::string_view DESCRIPTION_LINKER_PATH = "BalanceData/DescriptionLinker";
inline constexpr std::string_view BALANCE_VERSION_DESCRIPTION_FILE = "BalanceVersion";

// The player who has no account on a server
inline constexpr std::string_view OFFLINE_USER_ID = "PendingNobody";
inline constexpr std::string_view OFFLINE_FRIEND_CODE = "123456789";

inline constexpr std::string_view CONNECTIVITY_ERROR = "Cannot connect to destination host";

/// Without one there is no sign-in.
inline constexpr std::string_view GOOGLE_PLAY_GAMES_SERVER_CLIENT_ID = "";

// Settings of the build (cmake/BuildSettings.cmake), empty by default. An environment variable of the
// setting's name goes before it. Keys and tokens are never to be logged.
std::string GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL();
std::string GOOGLE_PUBSUB_ANALYTICS_API_KEY();
std::string ATTRIBUTION_APP_TOKEN();
std::string ATTRIBUTION_EVENT_TOKEN(std::string_view eventName);

/// The content server, GLIMMERWHARFS_CONTENT_URL: "https://example.org/content", which holds a folder of
/// packed content for each version ("/2.3/11/17/"). Empty, the game plays with the bundles that ship with it
/// and asks no server.
std::string CDN_BASE_URL();

// For the tools that publish a build; the game reads none of these.
inline constexpr bool ENABLE_BALANCE_DATA_SERVER_EXPORT = false;
inline constexpr int DEV_BALANCE_VERSION = -1;
inline constexpr std::string_view ITUNE_APP_ID = "";

} // namespace GameConstants
