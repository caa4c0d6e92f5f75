#pragma once

#include <optional>

/// Adds up the real time between its starts and stops.
class Stopwatch {
public:
    void Start();
    void Stop();

    double elapsedSeconds() const;

private:
    double secondsBeforeStart_ = 0;
    std::optional<double> startTime_;
};
