#pragma once

#include "services/ads/providers/AdProviderDescription.h"
#include "services/ads/providers/IAdProvider.h"

/// The base of a provider whose settings are a `TDescription`.
template <std::derived_from<AdProviderDescription> TDescription>
class AdProvider : public Tracked, public IAdProvider {
public:
    explicit AdProvider(const TDescription& description) : description_(&description) {}

    const TDescription& description() const override { return *description_; }
    bool initialized() const override { return initialized_; }

protected:
    /// Call this once the network is ready to show ads.
    virtual void OnInitialized() {
        initialized_ = true;
        InitializedEvent.Raise(*this);
    }

    void FireAdClickedEvent() { AdClickedEvent.Raise(); }

private:
    Ref<const TDescription> description_;
    bool initialized_ = false;
};
