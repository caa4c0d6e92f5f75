/*
 * Carries one tween from start to end: Advance() turns elapsed time into a phase, Show() eases and
 * sets it, and Complete() shows the final value, kills the tween and then raises Completed.
 */
#include "host/animation/tweens/RunningTween.h"

#include "host/core/Log.h"

void RunningTween::Advance(float delta) {
    if (isPaused) return;
    elapsed_ += delta;
    if (elapsed_ < delay) return;

    const double played = duration > 0 ? (elapsed_ - delay) / duration : loops;
    if (played >= loops && !isEndless) return Complete();

    // A yo-yo that has played 1.5 loops has phase 1.5 and shows 0.5, on its way back.
    const double phase = std::fmod(played, isYoYo ? 2 : 1);
    Show(static_cast<float>(phase > 1 ? 2 - phase : phase));
}

void RunningTween::Complete() {
    // An Updated callback raised by Show() may call Complete() again.
    if (std::exchange(isCompleting_, true)) return;
    Show(isYoYo && loops % 2 == 0 ? 0 : 1);
    if (isDone()) return;
    Kill();
    Log::Guarded("Tween", [this] { Completed.Raise(); });
}

void RunningTween::Show(float t) {
    try {
        SetValue(ease ? ease(t) : t);
    } catch (...) {
        Kill();
        Log::Failure("Tween", std::current_exception());
    }
    if (!isDone()) Log::Guarded("Tween", [this] { Updated.Raise(); });
}

void RunningTween::SetValue(float progress) {
    // Read at the first showing, so after the delay.
    if (!start_) start_ = get();
    Channels travelled = (isRelative ? end : end - *start_) * progress;
    // A parabola: 0 at both ends, and jumpHeight at progress 0.5.
    travelled.y += jumpHeight * 4 * progress * (1 - progress);

    if (isAdditive) {
        set(get() + (travelled - std::exchange(added_, travelled)));
    } else {
        // The sum may miss the end by a rounding error.
        set(progress == 1 && !isRelative ? end : *start_ + travelled);
    }
}
