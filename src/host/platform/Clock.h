#pragma once

#include <chrono>

/// Microseconds reach far past any date that a device's clock can be set to; nanoseconds end in 2262.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    /// The device's date and time, which the player can move either way.
    virtual UtcTime NowUtc() const = 0;

    /// Real seconds since the platform started. Unlike `FrameTime`, it also moves within a frame.
    virtual double SecondsSinceStart() const = 0;
};
