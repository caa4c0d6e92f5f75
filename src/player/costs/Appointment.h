#pragma once

#include <optional>

#include "foundation/Names.h"
#include "foundation/saves/INode.h"
#include "foundation/time/TimeUtils.h"
#include "player/costs/AppointmentCostDescription.h"

/// A timed wait: not started, then running, then completed once its time is up or it is skipped. Callers say
/// what time it is. Where no price list is given, the game's own applies.
class Appointment final : public INodeSerializable {
public:
    explicit Appointment(float duration = 0) : duration(duration) {}

    /// The epoch means not started.
    DateTime startTime = Corvantine::Time::TimeUtils::EPOCH;

    /// In seconds, like every length of time here.
    float duration;
    bool skipped = false;

    void Reset() { *this = Appointment(); }

    /// `progress` is the part of the wait that counts as already over.
    void Start(DateTime now, float newDuration, float progress);
    void Restart(DateTime now, float progress);

    bool HasStarted() const { return startTime > Corvantine::Time::TimeUtils::EPOCH; }
    bool IsCompleted(DateTime now) const {
        return HasStarted() && (skipped || GetElapsedTime(now) >= duration);
    }
    bool IsActive(DateTime now) const { return HasStarted() && !IsCompleted(now); }

    double GetElapsedTime(DateTime now) const { return HasStarted() ? (now - startTime).seconds() : 0; }
    float GetTimeLeft(DateTime now) const;

    /// None when not started or skipped.
    std::optional<DateTime> GetCompleteTime() const;

    void ForceSkip() { skipped = true; }

    /// None once completed.
    std::optional<CashCostDescription> GetSkipCost(
        DateTime now, const AppointmentCostDescription& prices = GamePrices()) const;
    std::optional<DeductedCosts> TryBuySkip(LocalUser& user, DateTime now,
                                            const AppointmentCostDescription& prices = GamePrices());

    bool CanSkipWithAd(DateTime now, const AppointmentCostDescription& prices = GamePrices()) const;
    bool TrySkipWithAd(DateTime now, const AppointmentCostDescription& prices);

    std::shared_ptr<INode> ToNode() const override;

    /// The duration comes back in whole seconds.
    void FromNode(const INode& node) override;

private:
    static const AppointmentCostDescription& GamePrices();
};
