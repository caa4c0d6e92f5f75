#pragma once

#include <cstdint>

#include "foundation/Names.h"
#include "foundation/saves/INode.h"
#include "foundation/time/DateTime.h"

/// The saved form of an `Appointment`.
struct AppointmentNode : INode {
    static void Describe(TypeBuilder<AppointmentNode>& type);

    /// Milliseconds since 1970; 0 until it starts.
    std::int64_t startTime = 0;

    /// Whole milliseconds.
    float duration = 0;
    bool skipped = false;
};

/// What `Appointment` does, done to its saved form. Durations given and returned are in seconds.
namespace AppointmentNodeExtensions {

bool HasStarted(const AppointmentNode& node);
double GetElapsedTime(const AppointmentNode& node, DateTime now);
bool IsCompleted(const AppointmentNode& node, DateTime now);
bool IsActive(const AppointmentNode& node, DateTime now);
void Reset(AppointmentNode& node);

/// Leaves `skipped` as it is.
void Start(AppointmentNode& node, DateTime now, float duration);

} // namespace AppointmentNodeExtensions
