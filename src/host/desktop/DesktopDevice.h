/*
 * Keeps the facts gathered at construction and hands out a reference to them, while the network is
 * checked on each call.
 */
#pragma once

#include "host/platform/Device.h"

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const MonitorFacts& monitor);

    const DeviceFacts& facts() const override { return facts_; }
    bool HasNetwork() const override;

private:
    DeviceFacts facts_;
};
