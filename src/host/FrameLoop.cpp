#include "host/FrameLoop.h"

#include <thread>

#include "host/Application.h"
#include "host/Host.h"
#include "host/core/FrameTime.h"
#include "host/platform/Clock.h"
#include "host/platform/Platform.h"

namespace {

/// Often enough to finish saves and to notice the resume at once.
constexpr double PausedInterval = 0.1;

/// For an app that sets no rate of its own.
constexpr int DefaultFramesPerSecond = 60;

} // namespace

double FramePacer::BeginFrame(double now) {
    const double elapsed = now - std::exchange(lastFrame_, now);
    return isPaused_ ? FrameTime::FixedStep : elapsed;
}

double FramePacer::EndFrame(double now, int framesPerSecond, bool isPaused) {
    isPaused_ = isPaused;
    const double interval =
        isPaused ? PausedInterval : 1.0 / (framesPerSecond > 0 ? framesPerSecond : DefaultFramesPerSecond);
    // Counted from when this frame was due, so that oversleeping does not add up; but time lost to a slow
    // frame is not made good with a burst of quick ones.
    due_ = std::max(due_ + interval, now);
    return due_ - now;
}

void RunFrameLoop(Host& host, std::optional<int> frameLimit) {
    const Application& application = Application::Get();
    const Clock& clock = *Platform::Get().clock;
    FramePacer pacer(clock.SecondsSinceStart());
    for (;;) {
        host.RunFrame(pacer.BeginFrame(clock.SecondsSinceStart()));
        if (application.isQuitRequested() || FrameTime::Get().frameCount() == frameLimit) return;
        const double rest =
            pacer.EndFrame(clock.SecondsSinceStart(), application.targetFrameRate, application.isPaused());
        std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
}
