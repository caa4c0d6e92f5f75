/*
 * Reads the settings of ad providers and of their groups, and tells whether a provider runs on a
 * platform.
 */
#include "services/ads/providers/AdProviderDescription.h"

#include "host/core/TypeBuilder.h"

void AdProviderDescription::Describe(TypeBuilder<AdProviderDescription>& type) {
    type.Base<Description>()
        .Field("_active", &AdProviderDescription::active_)
        .Field("platforms", &AdProviderDescription::platforms);
}

bool AdProviderDescription::Supports(RuntimePlatform platform) const {
    // An empty list supports no platform, so AdManager never creates a provider that names none.
    return std::ranges::find(platforms, platform) != platforms.end();
}

void AdProviderGroupDescription::Describe(TypeBuilder<AdProviderGroupDescription>& type) {
    type.Base<Description>().Field("adProviders", &AdProviderGroupDescription::adProviders);
}
