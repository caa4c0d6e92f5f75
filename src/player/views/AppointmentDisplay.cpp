/*
 * Shows the time left of an appointment on a label, or an inactive text when there is none
 * running. `SetAppointment` stores what to watch and refreshes at once; after that `OnUpdate`
 * refreshes again, reading the device's UTC clock afresh, so no countdown state is kept here. The
 * pattern is interpreted by a small formatter in this file: 125 seconds as "mm\:ss" gives "02:05".
 */
#include "player/views/AppointmentDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/localization/ILocalization.h"
#include "foundation/time/DateTime.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/costs/Appointment.h"

namespace {

/// Writes whole seconds as a time-span pattern: d, h, hh, m, mm, s, ss; a backslash or quotes take the
/// next characters as they are.
std::string FormatTimeSpan(std::string_view format, long long totalSeconds) {
    const long long days = totalSeconds / 86400;
    // Hours wrap at 24, so a pattern without d drops whole days: 90000 seconds is 25 hours, and
    // "hh" gives "01".
    const long long hours = totalSeconds / 3600 % 24;
    const long long minutes = totalSeconds / 60 % 60;
    const long long seconds = totalSeconds % 60;
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\' && i + 1 < format.size()) {
            text += format[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t end = format.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as text.
            text += format.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        long long value = 0;
        switch (c) {
            case 'd': value = days; break;
            case 'h': value = hours; break;
            case 'm': value = minutes; break;
            case 's': value = seconds; break;
            // Writes one character and goes on with the outer loop, so a repeated literal is
            // written one pass at a time. A backslash at the very end lands here too.
            default: text += c; continue;
        }
        // The run length is a minimum width: 5 minutes is "5" for m and "05" for mm, while 12 days
        // stays "12" for d.
        text += fmt::format("{:0{}}", value, static_cast<int>(run));
        i += run - 1;
    }
    return text;
}

} // namespace

void AppointmentDisplay::Describe(TypeBuilder<AppointmentDisplay>& type) {
    type.Field("timeText", &AppointmentDisplay::timeText_)
        .Field("timeFormat", &AppointmentDisplay::timeFormat_)
        .Field("inactiveTextId", &AppointmentDisplay::inactiveTextId_);
}

void AppointmentDisplay::AssignServices(IServiceLocator& serviceLocator) {
    localization_ = serviceLocator.GetServiceOrDefault<Corvantine::I18n::ILocalization>();
}

void AppointmentDisplay::SetAppointment(const Appointment* appointment, Owner owner) {
    appointment_ = appointment ? Ref<const Appointment>(appointment, owner.lifetime) : nullptr;
    Refresh();
}

void AppointmentDisplay::Check() const {
    if (!timeText_) throw ContentException("an AppointmentDisplay needs a timeText");
}

void AppointmentDisplay::Refresh() {
    if (!timeText_) return;
    const DateTime now = DateTime::DeviceNowUtc();
    if (appointment_ && appointment_->IsActive(now)) {
        // Held at zero if the elapsed time has passed the duration; the cast below then drops the
        // fraction, so 9.9 shows as 9.
        const float left =
            std::max(0.0f, appointment_->duration - static_cast<float>(appointment_->GetElapsedTime(now)));
        timeText_->SetText(FormatTimeSpan(timeFormat_, static_cast<long long>(left)));
        return;
    }
    // Without a localization service the id itself is shown, and an empty id clears the label.
    if (inactiveTextId_.empty() || !localization_) {
        timeText_->SetText(inactiveTextId_);
    } else {
        timeText_->SetText(localization_->Get(inactiveTextId_));
    }
}
