#pragma once

#include "services/achievements/GameCenterAchievementsPlugin.h"
#include "services/achievements/RemoteAchievements.h"

/// The achievements of Apple devices. Their progress comes from the native bridge, and reports go through the
/// social platform.
class GameCenterRemoteAchievements final : public RemoteAchievements {
public:
    /// Over the bridge that there is, or a new one.
    GameCenterRemoteAchievements() : GameCenterRemoteAchievements(GameCenterAchievementsPlugin::instance()) {}
    explicit GameCenterRemoteAchievements(Ref<GameCenterAchievementsPlugin> plugin) : plugin_(plugin) {}
    ~GameCenterRemoteAchievements() override;

    /// The percentage of each achievement by its Game Center id, as last loaded.
    const GameCenterAchievementsPlugin::Progress& achievements() const { return achievements_; }
    const Ref<GameCenterAchievementsPlugin>& plugin() const { return plugin_; }

    void LoadAchievements(const std::string& userId) override;
    bool supportsGetProgress() const override { return true; }

    /// 0 until loaded, and for an achievement that the platform does not list.
    float GetProgress(const Achievement& achievement) const override;
    void ResetAllAchievements() override {}

private:
    /// Before the store is ready, nothing is sent.
    void ReportProgressImpl(const Achievement& achievement) override;
    void OnGetAchievements(const GameCenterAchievementsPlugin::Progress* achievements);

    GameCenterAchievementsPlugin::Progress achievements_;
    Ref<GameCenterAchievementsPlugin> plugin_;
};
