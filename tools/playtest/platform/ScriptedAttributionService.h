#pragma once

#include <vector>

#include "host/platform/AttributionService.h"

/// Remembers what it was told, and finds an attribution when a test gives it one.
struct ScriptedAttributionService final : AttributionService {
    bool isAvailable() const override { return true; }
    void Start(AttributionConfig config) override { starts.push_back(std::move(config)); }
    void TrackEvent(const std::string& eventToken) override { trackedTokens.push_back(eventToken); }

    void Deliver(const Attribution& attribution) const { starts.at(0).onAttributionChanged(attribution); }

    std::vector<AttributionConfig> starts;
    std::vector<std::string> trackedTokens;
};
