#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/Enum.h"
#include "host/core/Log.h"
#include "host/core/Math.h"

class Component;

/// Flags that tag a log message. It is written only when all of its bits are enabled.
enum class DebugChannel : int {
    Analytics = 1,
    Animation = 2,
    Achievement = 4,
    Notifications = 8,
    Optimization = 16,
    Server = 32,
    Account = 64,
    Achievements = 128,
    Tutorials = 256,
    Validation = 512,
    Purchase = 1024,
    Ads = 2048,
    News = 4096,
    Messenger = 8192,
    Presence = 16384,
};
ENUM_NAMES(DebugChannel, Analytics, Animation, Achievement, Notifications, Optimization, Server, Account,
           Achievements, Tutorials, Validation, Purchase, Ads, News, Messenger, Presence)

constexpr DebugChannel operator|(DebugChannel a, DebugChannel b) {
    return static_cast<DebugChannel>(static_cast<int>(a) | static_cast<int>(b));
}

/// The log, filtered by channel. The enabled channels are read from the preferences on first use.
namespace DebugUtils {

/// No channel means always.
using Channel = std::optional<DebugChannel>;

void ReadChannels();
void WriteChannels();
void ClearChannels();
void AddChannel(DebugChannel channel);
void ToggleChannel(DebugChannel channel);
bool IsChannelDisabled(Channel channel);

void Log(std::string_view message, Channel channel = {});
void LogWarning(std::string_view message, Channel channel = {});
void LogError(std::string_view message);
void LogException(const std::exception_ptr& exception);

/// Says which object the message is about.
void Log(const Component& context, std::string_view message);
void LogError(const Component& context, std::string_view message);

// The arguments of a disabled channel's message are never formatted.
template <class... Args>
void LogFormat(fmt::format_string<Args...> format, DebugChannel channel, Args&&... args) {
    if (!IsChannelDisabled(channel)) ::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, DebugChannel channel, Args&&... args) {
    if (!IsChannelDisabled(channel)) ::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogFormat(std::string_view format,
               const Args&... args) requires(!(std::is_same_v<Args, DebugChannel> || ...)) {
    Log(fmt::format(fmt::runtime(format), args...));
}

template <class... Args>
void LogWarningFormat(std::string_view format,
                      const Args&... args) requires(!(std::is_same_v<Args, DebugChannel> || ...)) {
    LogWarning(fmt::format(fmt::runtime(format), args...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    ::Log::Error(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogFormat(const Component& context, fmt::format_string<Args...> format, Args&&... args) {
    Log(context, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(const Component& context, fmt::format_string<Args...> format, Args&&... args) {
    LogError(context, fmt::format(format, std::forward<Args>(args)...));
}

// An assertion that fails logs an error, and the game goes on.
void AssertTrue(bool value, std::string_view message);
void AssertFalse(bool value, std::string_view message);
void AssertFail(std::string_view message);

/// Checks nothing.
inline void AssertNotNull(const void*, std::string_view) {}

/// `format` takes the id, the type name and the path as {0}, {1} and {2}.
void AssertNotNullFormat(const void* description, std::string_view format, int id,
                         std::string_view descriptionTypeName, std::string_view linkPath);

/// As "#RRGGBB".
std::string_view GetChannelColour(DebugChannel channel);

/// The log is plain text, so the message stays as it is.
inline std::string ApplyChannelFormat(std::string message, DebugChannel) {
    return message;
}

/// Outlines a rectangle of the world for `duration` seconds.
void DrawRect(const Rect& rect, Color color, float duration);

} // namespace DebugUtils
