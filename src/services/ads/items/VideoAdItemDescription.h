#pragma once

#include "host/core/Enum.h"
#include "player/items/ItemDescription.h"
#include "player/requirements/RequirementGroup.h"

class AdProviderGroupDescription;

enum class AdType { tokenMultiply, rewarded, interstitial, freecash, freecoins };
ENUM_NAMES(AdType, tokenMultiply, rewarded, interstitial, freecash, freecoins)

class IVideoAdDescription {
public:
    virtual ~IVideoAdDescription() = default;

    virtual Ref<AdProviderGroupDescription> adProviderGroup() const = 0;
};

/// A placement: one occasion on which the game shows an ad.
class VideoAdItemDescription : public ItemDescription, public IVideoAdDescription {
public:
    static void Describe(TypeBuilder<VideoAdItemDescription>& type);

    RequirementGroup requirements;
    AdType analyticsType = AdType::tokenMultiply;

    Ref<AdProviderGroupDescription> adProviderGroup() const override { return adProviderGroup_; }

    /// Without a context, only a placement that requires nothing is allowed.
    bool AreRequirementsSatisfied(const IRequirementContext* context) const;

    void Check() const override;

protected:
    VideoAdItemDescription() = default;

private:
    Ref<AdProviderGroupDescription> adProviderGroup_;
};
