/*
 * Keeps a list of enabled clip drivers and advances them once per update. OnEnable() adds a
 * driver, but a disabled one leaves only in the sweep that ends Update(); until then isInRunner_
 * stays set, so switching a driver off and on again does not list it twice.
 */
#include "host/animation/clips/ClipDriver.h"

#include "host/core/FrameTime.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"

void ClipDriver::Describe(TypeBuilder<ClipDriver>& type) {
    type.Field("speed", &ClipDriver::speed).Field("useUnscaledTime", &ClipDriver::useUnscaledTime);
}

void ClipDriver::OnEnable() {
    if (!std::exchange(isInRunner_, true)) ClipRunner::Get().drivers_.emplace_back(this);
}

void ClipRunner::Update() {
    const FrameTime& time = FrameTime::Get();
    const float unscaledDelta = std::min(time.unscaledDelta(), FrameTime::LongestStep);
    // Advance() may enable another driver and grow the list, hence the index and the fixed count:
    // newcomers wait for the next update.
    for (std::size_t i = 0, count = drivers_.size(); i < count; ++i) {
        ClipDriver* const driver = drivers_[i].get();
        if (!driver || !driver->isActiveAndEnabled()) continue;
        try {
            driver->Advance((driver->useUnscaledTime ? unscaledDelta : time.delta()) *
                            std::max(0.0f, driver->speed));
        } catch (...) {
            Log::Failure(driver->DescribeForLog(), std::current_exception());
        }
    }
    std::erase_if(drivers_, [](const Ref<ClipDriver>& driver) {
        if (driver) driver->isInRunner_ = driver->isActiveAndEnabled();
        return !driver || !driver->isInRunner_;
    });
}
