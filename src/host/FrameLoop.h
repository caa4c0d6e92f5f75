#pragma once

#include <optional>

class Host;

/// Decides when frames begin, and how long each is said to have taken. Times are in seconds.
class FramePacer {
public:
    explicit FramePacer(double now) : lastFrame_(now), due_(now) {}

    /// Gives the time since the last frame, less any that the app spent paused.
    double BeginFrame(double now);

    /// Gives how long to sleep before the next frame.
    double EndFrame(double now, int framesPerSecond, bool isPaused);

private:
    double lastFrame_;
    double due_;
    bool isPaused_ = false;
};

/// Runs frames in real time until the app asks to quit, or has run `frameLimit` of them.
void RunFrameLoop(Host& host, std::optional<int> frameLimit = {});
