#pragma once

#include <string>

#include "player/account/IRemoteAchievements.h"

/// A social platform's store of achievements. It is ready from a successful load for a player until the next
/// load.
class RemoteAchievements : public Tracked, public IRemoteAchievements {
public:
    /// Empty until the first load.
    const std::string& userId() const { return userId_; }

    bool ready() const override { return ready_; }
    void LoadAchievements(const std::string& userId) override;

    /// Sends the achievement's progress, unless the store already has it.
    void ReportProgress(const Achievement& achievement) override;

    virtual bool supportsGetProgress() const = 0;

    /// The percentage that the platform holds.
    virtual float GetProgress(const Achievement& achievement) const = 0;

protected:
    virtual void ReportProgressImpl(const Achievement& achievement) = 0;

    /// The platform's answer to a load.
    void OnAchievementsLoaded(bool success);

private:
    std::string userId_;
    bool ready_ = false;
};
