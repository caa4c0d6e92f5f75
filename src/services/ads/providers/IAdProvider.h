#pragma once

#include <functional>

#include "host/core/Event.h"

class AdProviderDescription;
class AnalyticsEvent;

/// What a provider knows about an ad that it has shown.
class IImpressionData {
public:
    virtual ~IImpressionData() = default;

    virtual void AddToAnalyticsEvent(AnalyticsEvent& event) const = 0;
};

/// Null when the provider has none.
using ImpressionDataPtr = std::shared_ptr<const IImpressionData>;

/// `completed`: the ad was watched to its end.
using AdCallback = std::function<void(bool completed, const ImpressionDataPtr& impressionData)>;

/// One ad network. It answers and raises its events on the main thread.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    Event<> AdClickedEvent;
    Event<IAdProvider&> InitializedEvent;

    virtual const AdProviderDescription& description() const = 0;
    virtual bool initialized() const = 0;

    virtual void TryShowRewardedAd(AdCallback callback) = 0;
    virtual void TryShowInterstitialAd(AdCallback callback) = 0;
    virtual void Destroy() = 0;
};
