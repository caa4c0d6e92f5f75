#pragma once

#include <optional>
#include <string>

#include "services/analytics/AnalyticsEvent.h"

/// The device's facts in the words of the analytics service. The host finds them out once for a run.
namespace AnalyticsClientInfo {

/// A handheld with at least this diagonal is a tablet.
inline constexpr float TABLET_SCREEN_SIZE_INCH = 6;

std::string clientVersion();

/// "TV", "TABLET", "MOBILE_PHONE", "CONSOLE", "PC" or "UNKNOWN".
std::string deviceType();

/// The family, such as "ANDROID" or "LINUX".
std::string operatingSystem();
std::optional<std::string> operatingSystemVersion();
std::optional<std::string> manufacturer();

/// Whole hours: "+01", "-05".
std::string timezoneOffset();

/// In megabytes.
std::string deviceRam();
std::string deviceResolution();

/// The event that opens every run.
AnalyticsEvent CreateClientDevice();

} // namespace AnalyticsClientInfo
