#pragma once

#include "host/platform/Clock.h"

/// A clock that moves only when it is told to.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(UtcTime now) : dateAtStart_(now) {}

    UtcTime NowUtc() const override { return dateAtStart_ + elapsed(); }
    double SecondsSinceStart() const override { return secondsSinceStart_; }

    /// Lets time pass.
    void Advance(double seconds) { secondsSinceStart_ += seconds; }

    /// Changes the device's date and time, as a player can in its settings. No time passes.
    void SetNow(UtcTime now) { dateAtStart_ = now - elapsed(); }

private:
    UtcTime::duration elapsed() const {
        return std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(secondsSinceStart_));
    }

    UtcTime dateAtStart_;
    double secondsSinceStart_ = 0;
};
