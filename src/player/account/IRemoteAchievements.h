#pragma once

#include <string>

#include "host/core/Event.h"

class Achievement;

/// A social platform's copy of the player's achievements.
class IRemoteAchievements {
public:
    virtual ~IRemoteAchievements() = default;

    /// Whether loading succeeded, and the store that loaded.
    Event<bool, IRemoteAchievements&> achievementsLoaded;

    virtual bool ready() const = 0;
    virtual void LoadAchievements(const std::string& userId) = 0;
    virtual void ReportProgress(const Achievement& achievement) = 0;
    virtual void ResetAllAchievements() = 0;
};
