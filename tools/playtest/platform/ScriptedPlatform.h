#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/platform/Device.h"
#include "host/platform/Files.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "host/platform/UrlOpener.h"
#include "playtest/platform/ScriptedClock.h"
#include "playtest/platform/ScriptedInput.h"
#include "playtest/platform/TemporaryFolder.h"

struct ScriptedAttributionService;

/// The same device on every machine.
struct ScriptedDevice final : Device {
    const DeviceFacts& facts() const override { return givenFacts; }
    bool HasNetwork() const override { return isOnline; }

    DeviceFacts givenFacts{.platform = RuntimePlatform::Linux,
                           .deviceClass = DeviceClass::Desktop,
                           .model = "Playtest",
                           .manufacturer = "Workshop",
                           .operatingSystem = "Linux",
                           .processor = "Scripted",
                           .processorCount = 8,
                           .memoryMegabytes = 8192,
                           .monitor = {.resolution = {1920, 1080}, .refreshRate = 60, .dotsPerInch = 96}};
    bool isOnline = true;
};

/// Starts nothing, and remembers what it was asked for.
struct RecordingUrlOpener final : UrlOpener {
    bool Open(const std::string& url) override {
        if (canOpen) opened.push_back(url);
        return canOpen;
    }

    std::vector<std::string> opened;
    bool canOpen = true;
};

struct ScriptedPlatformOptions {
    /// Empty for a temporary one.
    Files::Path dataFolder;

    /// Empty for the content beside the executable.
    Files::Path contentFolder;

    Vec2i screenSize{1080, 1920};
    std::string language = "en";

    /// When not, the host builds no frame: one is drawn only for a capture. Tests keep it, so that every
    /// frame is drawn and a fault in drawing shows.
    bool isDisplayShowing = true;
    UtcTime now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7) + std::chrono::hours(12);
};

/// The world outside as tests and the playtest tool want it: no window, no sound, and time and input only
/// as they are given. Files, preferences and HTTP are the real ones.
class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(const ScriptedPlatformOptions& options = {});

    /// Between two hosts: forgets what would end with the process, and reads the preferences again.
    void Relaunch();

    ScriptedClock& scriptedClock() const { return static_cast<ScriptedClock&>(*clock); }
    ScriptedInput& scriptedInput() const { return static_cast<ScriptedInput&>(*input); }
    ScriptedDevice& scriptedDevice() const { return static_cast<ScriptedDevice&>(*device); }
    RecordingUrlOpener& recordingUrlOpener() const { return static_cast<RecordingUrlOpener&>(*urlOpener); }
    ScriptedAttributionService& scriptedAttribution() const;

private:
    std::optional<TemporaryFolder> temporaryFolder_;
};
