/*
 * Takes the date from the system clock but elapsed seconds from the steady one, so setting the
 * computer's clock never makes them jump.
 */
#pragma once

#include "host/platform/Clock.h"

class DesktopClock final : public Clock {
public:
    UtcTime NowUtc() const override {
        return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
    }

    double SecondsSinceStart() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
