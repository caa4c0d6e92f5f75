/*
 * Sums finished spans and adds the running one on demand.
 */
#include "foundation/time/Stopwatch.h"

#include "host/platform/Clock.h"
#include "host/platform/Platform.h"

void Stopwatch::Start() {
    // Starting twice keeps the first start time.
    if (!startTime_) startTime_ = Platform::Get().clock->SecondsSinceStart();
}

void Stopwatch::Stop() {
    // This must precede the reset, which would lose the running span.
    secondsBeforeStart_ = elapsedSeconds();
    startTime_.reset();
}

double Stopwatch::elapsedSeconds() const {
    return secondsBeforeStart_ + (startTime_ ? Platform::Get().clock->SecondsSinceStart() - *startTime_ : 0);
}
