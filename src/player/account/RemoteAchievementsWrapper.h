#pragma once

#include "player/account/IRemoteAchievements.h"
#include "player/account/ISocialPlatformManager.h"

/// The achievement stores of all platforms as one. It announces itself loaded once they all are ready.
class RemoteAchievementsWrapper final : public Tracked, public IRemoteAchievements {
public:
    explicit RemoteAchievementsWrapper(SocialPlatformManagers socialPlatforms);

    bool ready() const override;
    void LoadAchievements(const std::string& userId) override;
    void ReportProgress(const Achievement& achievement) override;
    void ResetAllAchievements() override;

private:
    std::vector<IRemoteAchievements*> socialPlatformAchievements() const;
    void OnAchievementsLoaded(bool success, IRemoteAchievements& store);

    SocialPlatformManagers socialPlatforms_;
};
