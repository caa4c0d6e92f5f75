/*
 * Creates the ad providers for this platform, picks one for a placement and carries its result
 * back to the caller. Each showing passes through StartViewing, which records the ad in the shared
 * AdState and gives the provider a callback that ends in OnShownVideoAd. The result is delivered
 * there, or in OnApplicationForeground if the app was in the background when it came. An
 * interstitial must also pass its timer and its placement's requirements.
 */
#include "services/ads/AdManager.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/platform/Platform.h"
#include "player/items/LocalUser.h"
#include "services/ads/items/InterstitialVideoAdItem.h"
#include "services/ads/providers/AdProviderDescription.h"

AdManager::AdManager(IDescriptionDatabase& descriptionDatabase,
                     Ref<Corvantine::Time::IGameDateTime> gameDateTime)
    : interstitialVideoAdDescription_(
          descriptionDatabase.FindDescription<InterstitialVideoAdItemDescription>()),
      gameDateTime_(gameDateTime) {
    const RuntimePlatform platform = Platform::Get().device->facts().platform;
    for (const auto& description : descriptionDatabase.FindDescriptions<AdProviderDescription>()) {
        if (description->active() && description->Supports(platform))
            AddProvider(description->CreateAdProvider());
    }
}

void AdManager::TryShowInterstitial(std::function<void(bool)> callback) {
    const Ref<InterstitialVideoAdItemDescription> placement = interstitialVideoAdDescription_;
    IAdProvider* const provider = placement ? FindAvailableAdProvider(*placement) : nullptr;
    if (!provider) return callback(true);

    const auto item = localUser->FindOrCreateItem<InterstitialVideoAdItem>(*placement);
    const auto context = localUser->GetDefaultRequirementContext();
    if (!item->CanView(gameDateTime_->NowUtc()) || !placement->AreRequirementsSatisfied(context.get()))
        return callback(true);

    const auto onResult = [this, placement, item, callback](bool completed,
                                                            const ImpressionDataPtr& impressionData) {
        // The timer starts when the result is delivered, not when the ad opens, and it does so
        // even if the ad was not watched to its end.
        item->View(gameDateTime_->NowUtc());
        SendAdAnalyticsEvent(placement->analyticsType, impressionData, {});
        callback(completed);
    };
    provider->TryShowInterstitialAd(StartViewing(AdType::Interstitial, onResult));
}

void AdManager::TryShowRewardedVideoAd(const IVideoAdDescription& description, AdCallback callback) {
    IAdProvider* const provider = FindAvailableAdProvider(description);
    if (!provider) return callback(false, nullptr);
    provider->TryShowRewardedAd(StartViewing(AdType::Rewarded, std::move(callback)));
}

void AdManager::OnApplicationBackground() {
    // Going to the background matters only during an ad. Without this test, a later return would
    // be taken for the return from one.
    if (adState_.viewing()) backgrounded_ = true;
}

void AdManager::OnApplicationForeground() {
    // If the app returns before the provider has answered, nothing is completed yet and this
    // delivers nothing. The flag is then clear, so OnShownVideoAd delivers the result as soon as
    // it comes.
    if (std::exchange(backgrounded_, false)) adState_.FinalizeViewing();
}

void AdManager::Destroy() {
    // The map is emptied first, so no provider can be found for a new ad while they are being
    // destroyed. The objects themselves stay owned by createdProviders_.
    for (const auto& [id, provider] : std::exchange(adProviders_, {})) {
        provider->InitializedEvent.Unsubscribe(this);
        provider->AdClickedEvent.Unsubscribe(this);
        provider->Destroy();
    }
}

void AdManager::AddProvider(std::unique_ptr<IAdProvider> created) {
    // The vector owns the provider through a pointer, so this reference and those in adProviders_
    // stay valid when the vector grows.
    IAdProvider& provider = *createdProviders_.emplace_back(std::move(created));
    // A provider may be ready from its constructor on. Its event has then already been raised, and
    // waiting for it would leave the provider out.
    if (provider.initialized()) return RegisterProvider(provider);
    provider.InitializedEvent.Subscribe(this, &AdManager::RegisterProvider);
    provider.AdClickedEvent.Subscribe(this, [this] { AdClickedEvent.Raise(); });
}

void AdManager::RegisterProvider(IAdProvider& provider) {
    adProviders_[provider.description().Id()] = &provider;
}

IAdProvider* AdManager::FindAvailableAdProvider(const IVideoAdDescription& description) const {
    // The group's order decides: the first provider that has registered wins, whatever the order
    // in which they became ready.
    for (const Ref<AdProviderDescription>& preferred : description.adProviderGroup()->adProviders) {
        if (const auto found = adProviders_.find(preferred->Id()); found != adProviders_.end())
            return found->second;
    }
    return nullptr;
}

AdCallback AdManager::StartViewing(AdType type, AdCallback onResult) {
    // The state is set before the event is raised and before the provider gets its callback, so
    // even an immediate answer finds the ad started.
    adState_.Start([self = Ref(this), onResult = std::move(onResult)](
                       bool completed, const ImpressionDataPtr& impressionData) {
        onResult(completed, impressionData);
        if (self) self->AdViewedEvent.Raise(completed);
    });
    AdStartedEvent.Raise(type);
    return [self = Ref(this)](bool completed, const ImpressionDataPtr& impressionData) {
        if (self) self->OnShownVideoAd(completed, impressionData);
    };
}

void AdManager::OnShownVideoAd(bool completed, const ImpressionDataPtr& impressionData) {
    adState_.Complete(completed, impressionData);
    if (!backgrounded_) adState_.FinalizeViewing();
}
