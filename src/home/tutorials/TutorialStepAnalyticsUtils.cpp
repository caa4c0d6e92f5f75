/*
 * Builds step events from a stopwatch and a touch counter that all callers share. Create reads
 * both and then restarts them, so an event covers the span since the previous one, or since the
 * script started. Without a stopwatch, Create leaves the time out and does not start one.
 */
#include "home/tutorials/TutorialStepAnalyticsUtils.h"

#include <optional>

#include "foundation/time/Stopwatch.h"
#include "home/tutorials/TouchCounter.h"
#include "host/core/HostLocal.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "services/analytics/AnalyticsEvent.h"
#include "shell/settings/AppRun.h"

namespace TutorialStepAnalyticsUtils {
namespace {

struct Shared {
    std::optional<Stopwatch> stopwatch;
    Ref<TouchCounter> touchCounter;
};
constinit HostLocal<Shared> shared;

/// The one that exists, though another script may have made it.
Ref<TouchCounter> FindTouchCounter() {
    // The world is searched only while no counter is remembered.
    if (!shared->touchCounter) shared->touchCounter = World::Get().Find<TouchCounter>(Inactive::Include);
    return shared->touchCounter;
}

} // namespace

AnalyticsEvent Create(TutorialAnalyticsStepName name) {
    AnalyticsEvent event(AnalyticsEventName::tutorialStep);
    event.AddParam(AnalyticsEventParameter::stepName, name)
        .AddParam(AnalyticsEventParameter::firstSession, AppRun::Get().isFirstLaunch);
    if (shared->stopwatch) {
        event.AddParam(AnalyticsEventParameter::stepTime,
                       static_cast<float>(shared->stopwatch->elapsedSeconds()));
    }
    if (const Ref<TouchCounter> counter = FindTouchCounter()) {
        event.AddParam(AnalyticsEventParameter::tapsSinceLastStep, counter->count());
        // After 3 reported taps, 2 more make the next event say 2, not 5.
        counter->Reset();
    }

    // The next step is timed from this one.
    if (shared->stopwatch) StartStopwatch();
    return event;
}

void StartStopwatch() {
    // Replaces a stopwatch that is already running, which drops its elapsed time.
    shared->stopwatch.emplace();
    shared->stopwatch->Start();
}

void StopStopwatch() {
    shared->stopwatch.reset();
}

bool hasStopwatch() {
    return shared->stopwatch.has_value();
}

void EnsureTouchCounter() {
    // The search also remembers a counter it finds, so a second one is not made.
    if (FindTouchCounter()) return;
    shared->touchCounter = SceneObject::Create("TouchCounter")->AddComponent<TouchCounter>();
}

void DestroyTouchCounter() {
    // At once, so that no event after this one finds it.
    if (const Ref<TouchCounter> counter = FindTouchCounter()) counter->object().DestroyImmediately();
    // Forgets the destroyed counter, so that the next search starts afresh.
    shared->touchCounter = {};
}

} // namespace TutorialStepAnalyticsUtils
