#pragma once

#include <map>
#include <vector>

#include "host/platform/SocialService.h"
#include "services/achievements/RemoteAchievements.h"

/// The achievements of the phone's games service, reached through the social platform. It sends one report
/// of an achievement at a time: those that come meanwhile wait as one, which then sends the newest progress.
class GooglePlayGameServicesRemoteAchievements final : public RemoteAchievements {
public:
    /// As last loaded.
    const std::vector<SocialAchievement>& achievements() const { return achievements_; }

    /// For each achievement by its games-service id, the reports in flight or waiting: at most one of each.
    const std::map<std::string, int>& reportProgressQueues() const { return reportProgressQueues_; }

    void LoadAchievements(const std::string& userId) override;
    bool supportsGetProgress() const override { return true; }

    /// 0 until loaded, and for an achievement that the platform does not list.
    float GetProgress(const Achievement& achievement) const override;
    void ResetAllAchievements() override {}

private:
    /// Before the store is ready, nothing is sent.
    void ReportProgressImpl(const Achievement& achievement) override;
    void Send(const Achievement& achievement);
    void OnReportCompleted(const std::string& achievementId);

    std::vector<SocialAchievement> achievements_;
    std::map<std::string, int> reportProgressQueues_;

    /// What a waiting report is to send.
    std::map<std::string, Ref<const Achievement>> newest_;
};
