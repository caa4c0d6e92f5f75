/*
 * Works out an appointment's state from its saved start, duration and skipped flag, against a time
 * that the caller gives. The state itself is not stored, so it changes as that time moves on.
 */
#include "player/record/AppointmentNode.h"

#include <cmath>

#include "host/core/TypeBuilder.h"
#include "player/record/JsonSerializationUtils.h"

void AppointmentNode::Describe(TypeBuilder<AppointmentNode>& type) {
    type.Field("startTime", &AppointmentNode::startTime)
        .Field("duration", &AppointmentNode::duration)
        .Field("skipped", &AppointmentNode::skipped);
}

namespace AppointmentNodeExtensions {

bool HasStarted(const AppointmentNode& node) {
    return node.startTime > 0;
}

double GetElapsedTime(const AppointmentNode& node, DateTime now) {
    return HasStarted(node) ? (now - JsonSerializationUtils::ReadDateTime(node.startTime)).seconds() : 0;
}

bool IsCompleted(const AppointmentNode& node, DateTime now) {
    // The saved milliseconds are divided to match the elapsed seconds: 2500 completes once 2.5
    // seconds have passed, that exact moment included. A skip completes it at once, but only after
    // a start.
    return HasStarted(node) && (node.skipped || GetElapsedTime(node, now) >= node.duration / 1000.0);
}

bool IsActive(const AppointmentNode& node, DateTime now) {
    return HasStarted(node) && !IsCompleted(node, now);
}

void Reset(AppointmentNode& node) {
    node = AppointmentNode();
}

void Start(AppointmentNode& node, DateTime now, float duration) {
    node.startTime = JsonSerializationUtils::WriteDateTime(now);
    node.duration = static_cast<float>(std::round(duration * 1000.0));
}

} // namespace AppointmentNodeExtensions
