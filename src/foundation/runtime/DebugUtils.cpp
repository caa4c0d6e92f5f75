/*
 * Writes log messages, filtered by a mask of enabled channels, and offers assertions and debug
 * drawing on top. The mask lives in memory; it is loaded from the preferences and goes back there
 * only on an explicit write. Information and warnings pass through the filter when they name a
 * channel, errors never do.
 */
#include "foundation/runtime/DebugUtils.h"

#include <array>
#include <bit>

#include "host/core/Exceptions.h"
#include "host/core/HostLocal.h"
#include "host/graphics/Stage.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "host/scene/Component.h"

namespace DebugUtils {

namespace {

constexpr std::string_view ChannelsKey = "DEBUG_CHANNELS";

// Constructing one loads the mask, which is how `ReadChannels` refreshes it. Without a stored
// value the mask is 0 and channels start disabled.
struct Channels {
    // Unsigned, so that toggling a mask that came from the preferences cannot overflow.
    unsigned mask = static_cast<unsigned>(Platform::Get().preferences->GetInt(ChannelsKey).value_or(0));
};
constinit HostLocal<Channels> channels;

unsigned BitsOf(DebugChannel channel) {
    return static_cast<unsigned>(channel);
}

} // namespace

void ReadChannels() {
    *channels = Channels();
}

void WriteChannels() {
    Platform::Get().preferences->SetInt(ChannelsKey, static_cast<int>(channels->mask));
}

void ClearChannels() {
    channels->mask = 0;
}

void AddChannel(DebugChannel channel) {
    channels->mask |= BitsOf(channel);
}

void ToggleChannel(DebugChannel channel) {
    // Adding the negated unsigned value subtracts it. With mask 5, toggling a channel of value 4
    // gives 1, and toggling it again gives 5.
    channels->mask += IsChannelDisabled(channel) ? BitsOf(channel) : -BitsOf(channel);
}

bool IsChannelDisabled(Channel channel) {
    // A message without a channel is never held back. A channel of several bits needs all of them:
    // with mask 1, a channel of value 3 is disabled.
    return channel && (channels->mask & BitsOf(*channel)) != BitsOf(*channel);
}

void Log(std::string_view message, Channel channel) {
    if (!IsChannelDisabled(channel)) ::Log::Write(LogLevel::Info, message);
}

void LogWarning(std::string_view message, Channel channel) {
    if (!IsChannelDisabled(channel)) ::Log::Write(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    ::Log::Write(LogLevel::Error, message);
}

void LogException(const std::exception_ptr& exception) {
    LogError(MessageOf(exception));
}

void Log(const Component& context, std::string_view message) {
    ::Log::Info("[{}] {}", context.DescribeForLog(), message);
}

void LogError(const Component& context, std::string_view message) {
    ::Log::Error("[{}] {}", context.DescribeForLog(), message);
}

void AssertTrue(bool value, std::string_view message) {
    // A failed assertion only logs, so the caller carries on and must cope with the bad value
    // itself.
    if (!value) AssertFail(message);
}

void AssertFalse(bool value, std::string_view message) {
    AssertTrue(!value, message);
}

void AssertFail(std::string_view message) {
    LogError(message);
}

void AssertNotNullFormat(const void* description, std::string_view format, int id,
                         std::string_view descriptionTypeName, std::string_view linkPath) {
    // The format is known only at run time, so a malformed one throws here instead of failing to
    // compile, and only once a description is null.
    if (!description) LogError(fmt::format(fmt::runtime(format), id, descriptionTypeName, linkPath));
}

std::string_view GetChannelColour(DebugChannel channel) {
    static constexpr std::array<std::string_view, 7> Colors = {"#FF8000", "#4682B4", "#8A008A", "#228522",
                                                               "#C0392B", "#F4D03F", "#AED6F1"};
    // This is the index of the highest set bit: 8 becomes 4, whose width is 3, which picks
    // "#228522". Values 0 and 1 both give 0, and from 128 on the colours repeat.
    const auto highestBit = std::bit_width(BitsOf(channel) >> 1);
    return Colors[highestBit % Colors.size()];
}

void DrawRect(const Rect& rect, Color color, float duration) {
    // The corners go round the rectangle, so each neighbouring pair is an edge and not a diagonal.
    const std::array corners = {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner, 3, back to corner 0.
        Stage::Get().DrawDebugLine(corners[i], corners[(i + 1) % corners.size()], color, duration);
    }
}

} // namespace DebugUtils
