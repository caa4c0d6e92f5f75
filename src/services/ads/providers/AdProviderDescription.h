#pragma once

#include <memory>
#include <vector>

#include "foundation/descriptions/Description.h"
#include "host/platform/Device.h"

class IAdProvider;

/// The settings of one ad network.
class AdProviderDescription : public Description {
public:
    static void Describe(TypeBuilder<AdProviderDescription>& type);

    std::vector<RuntimePlatform> platforms;

    virtual bool active() const { return active_; }
    bool Supports(RuntimePlatform platform) const;

    virtual std::unique_ptr<IAdProvider> CreateAdProvider() const = 0;

private:
    bool active_ = false;
};

class AdProviderGroupDescription final : public Description {
public:
    static void Describe(TypeBuilder<AdProviderGroupDescription>& type);

    /// In order of preference.
    std::vector<Ref<AdProviderDescription>> adProviders;
};

/// One placement's id with a network, for each kind of device.
struct MoPubAdUnitId {
    bool debug = false;
    std::string iOSAdUnitId;
    std::string androidAdUnitId;

    const std::string& unitAdId() const { return androidAdUnitId; }
};
