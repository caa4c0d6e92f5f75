#pragma once

#include "home/tutorials/steps/TutorialAnalyticsStepName.h"

class AnalyticsEvent;

/// The `tutorialStep` events of a running script, each timed from the one before it and counting the taps in
/// between. The runner starts the stopwatch and the touch counter as its script starts and ends them with it;
/// an event made while they are absent goes without those parameters.
namespace TutorialStepAnalyticsUtils {

AnalyticsEvent Create(TutorialAnalyticsStepName name);

/// A new stopwatch, from zero.
void StartStopwatch();
void StopStopwatch();
bool hasStopwatch();

/// Makes one only when there is none.
void EnsureTouchCounter();
void DestroyTouchCounter();

} // namespace TutorialStepAnalyticsUtils
