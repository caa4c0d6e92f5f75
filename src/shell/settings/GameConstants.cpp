/*
 * Reads each build setting anew at every call, from the environment first and then from the value
 * built in.
 */
#include "shell/settings/GameConstants.h"

#include <cstdlib>
#include <sstream>

namespace GameConstants {
namespace {

std::string Setting(const char* name, const char* builtValue) {
    const char* const overridden = std::getenv(name);
    // A variable that is set but empty still wins, as only a null pointer falls back.
    return overridden ? overridden : builtValue;
}

} // namespace

#define BUILD_SETTING(name) Setting(#name, name)

std::string GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL() {
    return BUILD_SETTING(GLIMMERWHARFS_ANALYTICS_URL);
}

std::string GOOGLE_PUBSUB_ANALYTICS_API_KEY() {
    return BUILD_SETTING(GLIMMERWHARFS_ANALYTICS_KEY);
}

std::string ATTRIBUTION_APP_TOKEN() {
    return BUILD_SETTING(GLIMMERWHARFS_ATTRIBUTION_APP_TOKEN);
}

std::string ATTRIBUTION_EVENT_TOKEN(std::string_view eventName) {
    // The "=" keeps "win" from matching "winner=x". From "buy=abc,win=def", "win" gives "def";
    // spaces around entries are not trimmed.
    const std::string prefix = std::string(eventName) + '=';
    std::istringstream entries(BUILD_SETTING(GLIMMERWHARFS_ATTRIBUTION_EVENT_TOKENS));
    for (std::string entry; std::getline(entries, entry, ',');) {
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    }
    return "";
}

std::string CDN_BASE_URL() {
    return BUILD_SETTING(GLIMMERWHARFS_CONTENT_URL);
}

} // namespace GameConstants
