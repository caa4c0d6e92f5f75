/*
 * Describes the device and the application as text for analytics. Each function reads the device
 * facts anew and derives one value from them, and `CreateClientDevice` gathers the values into a
 * `clientDevice` event, which it returns without sending it.
 */
#include "services/analytics/cloud/AnalyticsClientInfo.h"

#include <algorithm>

#include "host/Application.h"
#include "host/platform/Device.h"
#include "host/platform/Platform.h"
#include "host/platform/SystemLanguage.h"

namespace AnalyticsClientInfo {
namespace {

const DeviceFacts& Facts() {
    return Platform::Get().device->facts();
}

/// `word` is in capitals; the case of `text` does not count.
bool Mentions(std::string_view text, std::string_view word) {
    // Raises the ASCII letters a to z and nothing else, so the result does not depend on the
    // locale.
    const auto capital = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const auto same = [&](char inText, char inWord) { return capital(inText) == inWord; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

bool IsTablet(const DeviceFacts& device) {
    if (device.model.starts_with("iPad")) return true;
    // An iPhone is no tablet whatever its screen. Without a positive density the size in inches
    // cannot be worked out, and the device counts as a phone.
    if (device.model.starts_with("iPhone") || device.monitor.dotsPerInch <= 0) return false;
    // Compares squared diagonals, which saves the root: 2560 x 1600 at 320 dots per inch is 8 by 5
    // inches, so 64 + 25 = 89 is held against the square of the limit.
    const Vec2 inches = Vec2(device.monitor.resolution) / device.monitor.dotsPerInch;
    return glm::dot(inches, inches) >= TABLET_SCREEN_SIZE_INCH * TABLET_SCREEN_SIZE_INCH;
}

} // namespace

std::string clientVersion() {
    return Application::Get().version;
}

std::string deviceType() {
    // Settled by the platform first, as none of the device classes below gives "TV".
    if (Facts().platform == RuntimePlatform::AppleTV) return "TV";
    switch (Facts().deviceClass) {
        case DeviceClass::Handheld: return IsTablet(Facts()) ? "TABLET" : "MOBILE_PHONE";
        case DeviceClass::Console: return "CONSOLE";
        case DeviceClass::Desktop: return "PC";
        default: return "UNKNOWN";
    }
}

std::string operatingSystem() {
    // The words are tried in turn and the first one found decides, so their order counts: "iPhone
    // OS 17.1" has none of the words before "IPHONE" and gives "IOS". Android is split once more
    // by the model, where a mention of Amazon gives "FIREOS".
    const auto is = [](std::string_view word) { return Mentions(Facts().operatingSystem, word); };
    if (Facts().platform == RuntimePlatform::AppleTV) return "TVOS";
    if (is("WINDOWS")) return "WINDOWS";
    if (is("OSX") || is("MAC")) return "OSX";
    if (is("IOS") || is("IPHONE") || is("IPAD")) return "IOS";
    if (is("LINUX")) return "LINUX";
    if (is("ANDROID")) return Mentions(Facts().model, "AMAZON") ? "FIREOS" : "ANDROID";
    return is("BLACKBERRY") ? "BLACKBERRY" : "UNKNOWN";
}

std::optional<std::string> operatingSystemVersion() {
    constexpr std::string_view VersionCharacters = "0123456789|.";
    const std::string& text = Facts().operatingSystem;
    // Takes the first unbroken run of these characters: "Android 13 / API-33" gives "13". Text
    // without any gives no value.
    const std::size_t start = text.find_first_of(VersionCharacters);
    if (start == std::string::npos) return std::nullopt;
    // For a run that reaches the end, the second search finds nothing and gives `npos`; the count
    // is then larger than what is left, and `substr` stops at the end.
    return text.substr(start, text.find_first_not_of(VersionCharacters, start) - start);
}

std::optional<std::string> manufacturer() {
    return Facts().manufacturer.empty() ? std::nullopt : std::optional(Facts().manufacturer);
}

std::string timezoneOffset() {
    // Whole hours with a sign and two digits: 120 minutes give "+02" and 0 gives "+00". The
    // division drops the rest towards zero, so 330 gives "+05" and -210 gives "-03".
    return fmt::format("{:+03}", Facts().utcOffsetMinutes / 60);
}

std::string deviceRam() {
    return std::to_string(Facts().memoryMegabytes);
}

std::string deviceResolution() {
    const MonitorFacts& monitor = Facts().monitor;
    return fmt::format("{} x {} @ {}Hz", monitor.resolution.x, monitor.resolution.y, monitor.refreshRate);
}

AnalyticsEvent CreateClientDevice() {
    using Key = AnalyticsEventParameter;
    const std::optional<std::string> version = operatingSystemVersion();
    AnalyticsEvent event(AnalyticsEventName::clientDevice);
    event.AddParam(Key::clientVersion, clientVersion())
        .AddParam(Key::deviceModel, Facts().model)
        .AddParam(Key::deviceType, deviceType())
        .AddParam(Key::operatingSystemVersion, version ? AnalyticsEvent::Value(*version) : nullptr)
        .AddParam(Key::deviceRAM, deviceRam())
        .AddParam(Key::deviceResolution, deviceResolution())
        .AddParam(Key::timezoneOffset, timezoneOffset())
        .AddParam(Key::userLanguage, CurrentSystemLanguage());
    // An unknown manufacturer leaves its key out, unlike an unknown system version, which is added
    // as null above.
    if (const std::optional<std::string> maker = manufacturer()) event.AddParam(Key::manufacturer, *maker);
    return event;
}

} // namespace AnalyticsClientInfo
