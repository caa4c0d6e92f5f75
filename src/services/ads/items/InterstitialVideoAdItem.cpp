/*
 * Spaces interstitials with a timer that is kept both in the item's save data and in the
 * preferences. The constructor takes up the stored start time, and View writes a new one whenever
 * it restarts the timer.
 */
#include "services/ads/items/InterstitialVideoAdItem.h"

#include "host/core/TypeBuilder.h"
#include "shell/settings/Prefs.h"

void InterstitialVideoAdItemDescription::Describe(TypeBuilder<InterstitialVideoAdItemDescription>& type) {
    type.Base<VideoAdItemDescription>().Field("resetTime", &InterstitialVideoAdItemDescription::resetTime);
}

std::shared_ptr<BaseItem> InterstitialVideoAdItemDescription::CreateItem() const {
    return std::make_shared<InterstitialVideoAdItem>(*this);
}

void InterstitialVideoAdItemNode::Describe(TypeBuilder<InterstitialVideoAdItemNode>& type) {
    type.Base<ItemNode>().Field("resetAppointment", &InterstitialVideoAdItemNode::resetAppointment);
}

InterstitialVideoAdItem::InterstitialVideoAdItem(const InterstitialVideoAdItemDescription& description)
    : BaseItem(description), resetAppointment(static_cast<float>(description.resetTime)) {
    // With no stored start time, the timer stays as the description made it.
    if (const auto startTime = Prefs::GetDateTime(PrefName::InterstitialStartTime))
        resetAppointment.startTime = *startTime;
}

void InterstitialVideoAdItem::View(DateTime now) {
    // Without this, a view during the wait would push the end back. With 120 seconds between ads,
    // a view at 60 seconds is ignored and the wait still ends at 120, not 180.
    if (!CanView(now)) return;
    resetAppointment.Restart(now, 0);
    Prefs::SetDateTime(PrefName::InterstitialStartTime, resetAppointment.startTime);
}

std::shared_ptr<ItemNode> InterstitialVideoAdItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<InterstitialVideoAdItemNode>();
    node->resetAppointment = std::static_pointer_cast<AppointmentNode>(resetAppointment.ToNode());
    return node;
}

void InterstitialVideoAdItem::ReadSaveDataImpl(const ItemNode& node) {
    // A save without a timer leaves the constructor's in place, including a start time from the
    // preferences.
    if (const auto& saved = NodeAs<InterstitialVideoAdItemNode>(node).resetAppointment)
        resetAppointment.FromNode(*saved);
}
