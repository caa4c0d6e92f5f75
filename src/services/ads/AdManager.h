#pragma once

#include <map>

#include "foundation/Names.h"
#include "foundation/time/GameDateTime.h"
#include "player/rewards/Reward.h"
#include "services/ads/AdState.h"

class IVideoAdDescription;
class InterstitialVideoAdItemDescription;
enum class AdType;

/// Shows video ads through the first provider of a placement that is ready. An ad often sends the app to the
/// background, so a result that comes meanwhile waits for its return.
class AdManager final : public Tracked {
public:
    enum class AdType { Interstitial, Rewarded };

    AdManager(IDescriptionDatabase& descriptionDatabase, Ref<Corvantine::Time::IGameDateTime> gameDateTime);

    Ref<LocalUser> localUser;

    /// Whether it was watched to its end.
    Event<bool> AdViewedEvent;
    Event<> AdClickedEvent;
    Event<AdType> AdStartedEvent;

    /// Answers true at once when there is no ad to show, or it is not yet time for one.
    void TryShowInterstitial(std::function<void(bool completed)> callback);

    /// Answers false at once when there is no ad to show.
    void TryShowRewardedVideoAd(const IVideoAdDescription& description, AdCallback callback);

    bool HasAdProviderAvailable(const IVideoAdDescription& description) const {
        return FindAvailableAdProvider(description);
    }

    /// Ads are not reported.
    void SendAdAnalyticsEvent(::AdType, const ImpressionDataPtr&, const Rewards&) {}

    void OnApplicationBackground();
    void OnApplicationForeground();
    void Destroy();

private:
    void AddProvider(std::unique_ptr<IAdProvider> provider);
    void RegisterProvider(IAdProvider& provider);
    IAdProvider* FindAvailableAdProvider(const IVideoAdDescription& description) const;

    /// Gives what the provider is to call with its result.
    AdCallback StartViewing(AdType type, AdCallback onResult);
    void OnShownVideoAd(bool completed, const ImpressionDataPtr& impressionData);

    std::vector<std::unique_ptr<IAdProvider>> createdProviders_;

    /// Those that are ready, by the id of their description.
    std::map<int, IAdProvider*> adProviders_;
    Ref<InterstitialVideoAdItemDescription> interstitialVideoAdDescription_;
    Ref<Corvantine::Time::IGameDateTime> gameDateTime_;
    AdState adState_;
    bool backgrounded_ = false;
};
