/*
 * Keeps the ready state around a load and filters progress before it reaches the platform's own
 * ReportProgressImpl. A load clears the ready state at once, and only a successful answer sets it
 * again.
 */
#include "services/achievements/RemoteAchievements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/achievements/Achievement.h"

namespace {

bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

void RemoteAchievements::LoadAchievements(const std::string& userId) {
    userId_ = userId;
    ready_ = false;
}

void RemoteAchievements::ReportProgress(const Achievement& achievement) {
    // Only a percentage a hair above the stored one is left out; an equal one goes again.
    if (supportsGetProgress()) {
        const float stored = GetProgress(achievement);
        const float percent = achievement.percentCompleted();
        // With 50 stored the tolerance is about 0.00005, so 50.00001 is held back, while 50.001 is
        // sent.
        if (Approximately(stored, percent) && percent > stored) return;
    }
    ReportProgressImpl(achievement);
}

void RemoteAchievements::OnAchievementsLoaded(bool success) {
    // Set before the event, so that listeners already find the store ready.
    if (success) ready_ = true;
    achievementsLoaded.Raise(success, *this);
}
