#pragma once

#include "host/platform/AttributionService.h"

/// A desktop has no attribution service.
class DesktopAttributionService final : public AttributionService {
public:
    bool isAvailable() const override { return false; }
    void Start(AttributionConfig) override {}
    void TrackEvent(const std::string&) override {}
};
