/*
 * Declares the gift placement, its saved form and the item that tracks its views. The description
 * sets the limit and the period, while the item holds the running count and timer and answers
 * whether another gift may be claimed.
 */
#pragma once

#include "player/costs/Appointment.h"
#include "player/record/ItemNode.h"
#include "player/rewards/RewardsDescription.h"
#include "services/ads/items/VideoAdItemDescription.h"

class BucketRewardsItemDescription;

/// A gift for watching an ad, so many times in a period.
class GiftVideoAdItemDescription final : public VideoAdItemDescription {
public:
    static void Describe(TypeBuilder<GiftVideoAdItemDescription>& type);

    Ref<BucketRewardsItemDescription> bucketRewards;
    RewardsDescription rewards;

    /// The period, in seconds from its first view.
    int resetDuration = 0;
    int viewsPerReset = 0;

    std::shared_ptr<BaseItem> CreateItem() const override;
    void Check() const override;
};

struct GiftVideoAdItemNode final : ItemNode {
    static void Describe(TypeBuilder<GiftVideoAdItemNode>& type);

    int views = 0;
    std::shared_ptr<AppointmentNode> resetAppointment;
};

class GiftVideoAdItem final : public BaseItem {
public:
    explicit GiftVideoAdItem(const GiftVideoAdItemDescription& description);

    int views = 0;
    Appointment resetViewsAppointment;

    // This can stay at 0 after the period has ended, because the count is cleared only by the next
    // View.
    int viewsRemaining() const { return DescriptionAs<GiftVideoAdItemDescription>().viewsPerReset - views; }
    // Hence the second test: with 3 views of 3 used, nothing remains, yet a completed timer allows
    // a claim, and its View then begins the new count.
    bool CanClaim(DateTime now) const {
        return viewsRemaining() > 0 || resetViewsAppointment.IsCompleted(now);
    }
    void View(DateTime now);

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;
};
