#pragma once

#include "foundation/Names.h"
#include "foundation/descriptions/CheckedName.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class Appointment;
class Label;

namespace Corvantine::I18n {
class ILocalization;
}

/// Counts down a timed wait, and shows a fixed text while none is running.
class AppointmentDisplay final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<AppointmentDisplay>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// The display watches the wait itself, for as long as its `owner` lives.
    void SetAppointment(const Appointment* appointment, Owner owner);

    void Check() const override;

private:
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Ref<Label> timeText_;

    /// As `FormatDuration` takes it: "mm\:ss".
    std::string timeFormat_;
    TextKey inactiveTextId_;

    Ref<Corvantine::I18n::ILocalization> localization_;
    Ref<const Appointment> appointment_;
};
