#pragma once

#include <functional>
#include <string>

/// Which campaign brought this install. What the service does not know is empty.
struct Attribution {
    std::string network;
    std::string trackerName;
    std::string trackerToken;
    std::string advertisingId;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Everything, Errors, Assertions };

    /// Never to be logged.
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Everything;
    bool opensDeferredDeepLinks = true;

    /// Called on the main thread, at any time after the start.
    std::function<void(const Attribution&)> onAttributionChanged;
};

/// The device's link to a service that ties installs, and what players then do, to advertising campaigns.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// Where it is not, the other calls do nothing.
    virtual bool isAvailable() const = 0;

    /// Once a run.
    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};
