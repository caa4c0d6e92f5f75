#pragma once

#include "services/ads/providers/AdProvider.h"

class FakeAdView;

class FakeAdProviderDescription : public AdProviderDescription {
public:
    static void Describe(TypeBuilder<FakeAdProviderDescription>& type);

    Ref<FakeAdView> fakeAdViewPrefab;

    /// No setting can put the placeholder in front of players.
    bool active() const override { return false; }
    std::unique_ptr<IAdProvider> CreateAdProvider() const override;

    void Check() const override;
};

/// Stands in for an ad network, with a view that is dismissed by hand.
class FakeAdProvider final : public AdProvider<FakeAdProviderDescription> {
public:
    explicit FakeAdProvider(const FakeAdProviderDescription& description);

    void TryShowRewardedAd(AdCallback callback) override { Show(false, std::move(callback)); }
    void TryShowInterstitialAd(AdCallback callback) override { Show(true, std::move(callback)); }
    void Destroy() override {}

private:
    void Show(bool isSkippable, AdCallback callback);
};
