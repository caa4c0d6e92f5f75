#pragma once

#include "player/costs/Appointment.h"
#include "player/items/BaseItem.h"
#include "player/record/ItemNode.h"
#include "services/ads/items/VideoAdItemDescription.h"

class InterstitialVideoAdItemDescription final : public VideoAdItemDescription {
public:
    static void Describe(TypeBuilder<InterstitialVideoAdItemDescription>& type);

    /// Seconds from one interstitial to the next.
    int resetTime = 0;

    std::shared_ptr<BaseItem> CreateItem() const override;
};

struct InterstitialVideoAdItemNode final : ItemNode {
    static void Describe(TypeBuilder<InterstitialVideoAdItemNode>& type);

    std::shared_ptr<AppointmentNode> resetAppointment;
};

/// Keeps interstitials apart. A view is no validated change, so the preferences carry the timer to the next
/// run.
class InterstitialVideoAdItem final : public BaseItem {
public:
    explicit InterstitialVideoAdItem(const InterstitialVideoAdItemDescription& description);

    Appointment resetAppointment;

    bool CanView(DateTime now) const { return !resetAppointment.IsActive(now); }

    /// A view while the timer runs changes nothing.
    void View(DateTime now);

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;
};
