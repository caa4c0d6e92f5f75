/*
 * Holds one ad's callback and result from Start until FinalizeViewing hands them over, once.
 */
#include "services/ads/AdState.h"

void AdState::Start(AdCallback callback) {
    callback_ = std::move(callback);
    viewing_ = true;
}

void AdState::Complete(bool finished, ImpressionDataPtr impressionData) {
    finished_ = finished;
    impressionData_ = std::move(impressionData);
    viewing_ = false;
    completed_ = true;
}

void AdState::FinalizeViewing() {
    if (!completed_) return;
    // The state is moved out and reset before the callback runs. Resetting afterwards would wipe
    // an ad that the callback had started.
    const AdState result = std::move(*this);
    Reset();
    if (result.callback_) result.callback_(result.finished_, result.impressionData_);
}
