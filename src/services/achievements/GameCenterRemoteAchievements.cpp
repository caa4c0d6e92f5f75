/*
 * Loads the player's Game Center progress through the plugin, keeps a copy by Game Center id and
 * reports progress back through the social service. Each load subscribes to the plugin's event,
 * and the first answer ends that subscription.
 */
#include "services/achievements/GameCenterRemoteAchievements.h"

#include "host/platform/SocialService.h"
#include "services/achievements/Achievement.h"

GameCenterRemoteAchievements::~GameCenterRemoteAchievements() {
    if (plugin_) plugin_->GetAchievementsEvent.Unsubscribe(this);
}

void GameCenterRemoteAchievements::LoadAchievements(const std::string& userId) {
    RemoteAchievements::LoadAchievements(userId);
    if (!plugin_) return;
    // Keeps a second load, begun before the first is answered, from subscribing twice.
    plugin_->GetAchievementsEvent.Unsubscribe(this);
    plugin_->GetAchievementsEvent.Subscribe(this, &GameCenterRemoteAchievements::OnGetAchievements);
    plugin_->LoadAchievements();
}

float GameCenterRemoteAchievements::GetProgress(const Achievement& achievement) const {
    if (!ready()) return 0;
    const auto found = achievements_.find(achievement.description().gameCenterId);
    // An achievement that the answer did not list counts as 0.
    return found == achievements_.end() ? 0 : found->second;
}

void GameCenterRemoteAchievements::ReportProgressImpl(const Achievement& achievement) {
    if (!ready()) return;
    Social::Active().ReportProgress(achievement.description().gameCenterId, achievement.percentCompleted(),
                                    [](bool) {});
}

void GameCenterRemoteAchievements::OnGetAchievements(
    const GameCenterAchievementsPlugin::Progress* achievements) {
    plugin_->GetAchievementsEvent.Unsubscribe(this);
    // A failed load leaves the map from an earlier one in place.
    if (achievements) achievements_ = *achievements;
    OnAchievementsLoaded(achievements != nullptr);
}
