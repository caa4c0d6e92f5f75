/*
 * Sets out what the suite asks of each destination: to start with an analytics id, take events,
 * follow account switches and pauses, and stop.
 */
#pragma once

#include <string>

class AnalyticsEvent;

/// Somewhere that analytics events go.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    virtual bool isAvailable() const = 0;
    virtual void Start(const std::string& analyticsId) = 0;
    virtual void Stop() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    virtual void SwitchAccount(const std::string& userId) = 0;
    virtual void OnApplicationPause() = 0;
    virtual void OnApplicationResume() = 0;
};
