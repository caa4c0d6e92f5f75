#pragma once

#include "foundation/time/DateTime.h"
#include "player/validation/ResourceCommands.h"

class RechargeableComponent;
struct AppointmentNode;

/// Changes a stack that recharges, along with its timer.
class RechargeableItemValidationCommand : public StackValidationCommand {
public:
    /// `timestamp` is the device's time, in UTC.
    void Run(const RechargeableItemDescription& itemDescription, DateTime timestamp,
             const Callback& success = {}, const Callback& fail = {});

protected:
    DateTime timestamp() const { return timestamp_; }
    RechargeableComponent& recharge() const;
    AppointmentNode& savedAppointment() const;

    // Each adds to one record's stack, and stops its timer when that fills it.
    void GainLive(int units);
    void GainSaved(int units);

private:
    bool TryChangeStack(StackableComponent& stack) final;
    virtual bool TryChangeRechargeable(StackableComponent& stack) = 0;

    DateTime timestamp_;
};

/// Adds the units whose time has come. Fails when none is due, and so may be run every frame.
class ChargeRechargeableItemValidationCommand final : public RechargeableItemValidationCommand {
    bool TryChangeRechargeable(StackableComponent& stack) override;
    void OfflineValidation() override;

    int units_ = 0;
    Duration timeUsed_;
};

/// Buys a full stack, once the last unit is gone.
class RefillRechargeableItemValidationCommand final : public RechargeableItemValidationCommand {
    bool TryChangeRechargeable(StackableComponent& stack) override;
    void OfflineValidation() override;
};

/// Spends one unit.
class DeductRechargeableItemValidationCommand final : public RechargeableItemValidationCommand {
    bool TryChangeRechargeable(StackableComponent& stack) override;
    void OfflineValidation() override;
};

/// Gives one unit back.
class AddRechargeableItemValidationCommand final : public RechargeableItemValidationCommand {
    bool TryChangeRechargeable(StackableComponent& stack) override;
    void OfflineValidation() override { GainSaved(1); }
};
