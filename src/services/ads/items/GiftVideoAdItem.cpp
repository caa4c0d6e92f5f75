/*
 * Counts the views of a gift ad within a period and saves the count together with the period's
 * timer. The two belong together: View starts a new count exactly when it restarts the timer, and
 * a loaded count only makes sense with its own timer.
 */
#include "services/ads/items/GiftVideoAdItem.h"

#include "host/core/TypeBuilder.h"
#include "player/rewards/BucketRewardsItem.h"

void GiftVideoAdItemDescription::Describe(TypeBuilder<GiftVideoAdItemDescription>& type) {
    type.Base<VideoAdItemDescription>()
        .Field("bucketRewards", &GiftVideoAdItemDescription::bucketRewards)
        .Field("rewards", &GiftVideoAdItemDescription::rewards)
        .Field("resetDuration", &GiftVideoAdItemDescription::resetDuration)
        .Field("viewsPerReset", &GiftVideoAdItemDescription::viewsPerReset);
}

std::shared_ptr<BaseItem> GiftVideoAdItemDescription::CreateItem() const {
    return std::make_shared<GiftVideoAdItem>(*this);
}

void GiftVideoAdItemDescription::Check() const {
    VideoAdItemDescription::Check();
    rewards.Check();
}

void GiftVideoAdItemNode::Describe(TypeBuilder<GiftVideoAdItemNode>& type) {
    type.Base<ItemNode>()
        .Field("views", &GiftVideoAdItemNode::views)
        .Field("resetAppointment", &GiftVideoAdItemNode::resetAppointment);
}

GiftVideoAdItem::GiftVideoAdItem(const GiftVideoAdItemDescription& description)
    : BaseItem(description), resetViewsAppointment(static_cast<float>(description.resetDuration)) {}

// With a period of 3600 seconds, views at 0, 600 and 1200 seconds give counts of 1, 2 and 3. The
// next one after the period has ended sets the count to 0, restarts the timer and leaves it at 1.
// The limit is not tested here, only in CanClaim.
void GiftVideoAdItem::View(DateTime now) {
    if (!resetViewsAppointment.IsActive(now)) {
        views = 0;
        resetViewsAppointment.Restart(now, 0);
    }
    ++views;
}

std::shared_ptr<ItemNode> GiftVideoAdItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<GiftVideoAdItemNode>();
    node->views = views;
    node->resetAppointment = std::static_pointer_cast<AppointmentNode>(resetViewsAppointment.ToNode());
    return node;
}

void GiftVideoAdItem::ReadSaveDataImpl(const ItemNode& node) {
    const auto& saved = NodeAs<GiftVideoAdItemNode>(node);
    views = saved.views;
    // A save without a timer keeps the one that the constructor made from the description.
    if (saved.resetAppointment) resetViewsAppointment.FromNode(*saved.resetAppointment);
}
