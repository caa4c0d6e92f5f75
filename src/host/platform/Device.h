#pragma once

#include <string>

#include "host/core/Enum.h"
#include "host/core/Math.h"

enum class RuntimePlatform { Unknown, Linux, Android, IOS, AppleTV };
ENUM_NAMES(RuntimePlatform, Unknown, Linux, Android, IOS, AppleTV)

enum class DeviceClass { Unknown, Handheld, Console, Desktop };

/// The physical screen, whatever size the game's window has on it.
struct MonitorFacts {
    Vec2i resolution{0, 0};
    int refreshRate = 0;
    float dotsPerInch = 0;
};

/// Facts about the machine. One that cannot be found out is empty or 0.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Unknown;
    DeviceClass deviceClass = DeviceClass::Unknown;
    std::string model;
    std::string manufacturer;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
    MonitorFacts monitor;

    /// How far the local time zone was ahead of UTC when the app started.
    int utcOffsetMinutes = 0;

    /// The user's language, with its region if there is one: "fr", "pt-BR", "zh-TW".
    std::string language;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// Whether any network is up; not whether a server can be reached.
    virtual bool HasNetwork() const = 0;
};
