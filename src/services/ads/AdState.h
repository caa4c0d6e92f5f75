#pragma once

#include "services/ads/providers/IAdProvider.h"

/// The ad at hand: being viewed, then completed until its result has been delivered.
class AdState {
public:
    bool viewing() const { return viewing_; }

    void Start(AdCallback callback);
    void Complete(bool finished, ImpressionDataPtr impressionData);

    /// Delivers the result, if there is one. The callback may start the next ad.
    void FinalizeViewing();
    void Reset() { *this = {}; }

private:
    bool viewing_ = false;
    bool completed_ = false;
    bool finished_ = false;
    ImpressionDataPtr impressionData_;
    AdCallback callback_;
};
