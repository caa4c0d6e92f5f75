/*
 * Reads the settings that ad placements share, checks them and tests whether a placement's
 * requirements are met.
 */
#include "services/ads/items/VideoAdItemDescription.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "services/ads/providers/AdProviderDescription.h"

void VideoAdItemDescription::Describe(TypeBuilder<VideoAdItemDescription>& type) {
    type.Base<ItemDescription>()
        .Field("adProviderGroup", &VideoAdItemDescription::adProviderGroup_)
        .Field("requirements", &VideoAdItemDescription::requirements)
        .Field("analyticsType", &VideoAdItemDescription::analyticsType);
}

bool VideoAdItemDescription::AreRequirementsSatisfied(const IRequirementContext* context) const {
    // The context may be null, and requirements cannot be evaluated without one, so only an empty
    // list passes then.
    return context ? requirements.IsSatisfied(*context) : requirements.requirements.empty();
}

void VideoAdItemDescription::Check() const {
    ItemDescription::Check();
    requirements.Check();
    // AdManager goes through the group's providers without a null test, so a placement without a
    // group must fail here.
    if (!adProviderGroup_) throw ArgumentException("an ad placement needs an adProviderGroup");
}
