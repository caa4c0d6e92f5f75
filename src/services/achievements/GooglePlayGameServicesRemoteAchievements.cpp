/*
 * Loads and reports achievements through the active social platform. Reports are queued by
 * games-service id: ReportProgressImpl sends the first, OnReportCompleted sends one more if others
 * came meanwhile. Both callbacks test their handle before they touch this object, since an answer
 * can outlast it.
 */
#include "services/achievements/GooglePlayGameServicesRemoteAchievements.h"

#include <algorithm>

#include "services/achievements/Achievement.h"

void GooglePlayGameServicesRemoteAchievements::LoadAchievements(const std::string& userId) {
    RemoteAchievements::LoadAchievements(userId);
    Social::Active().LoadAchievements(
        [self = Ref(this)](const std::optional<std::vector<SocialAchievement>>& achievements) {
            if (!self) return;
            // A failed load keeps the old list, but the store is then not ready, so GetProgress
            // answers 0 all the same.
            if (achievements) self->achievements_ = *achievements;
            self->OnAchievementsLoaded(achievements.has_value());
        });
}

float GooglePlayGameServicesRemoteAchievements::GetProgress(const Achievement& achievement) const {
    if (!ready()) return 0;
    const std::string& id = achievement.description().googlePlayGameServicesId;
    const auto found = std::ranges::find(achievements_, id, &SocialAchievement::id);
    return found == achievements_.end() ? 0 : static_cast<float>(found->percentCompleted);
}

void GooglePlayGameServicesRemoteAchievements::ReportProgressImpl(const Achievement& achievement) {
    if (!ready()) return;
    const std::string& id = achievement.description().googlePlayGameServicesId;
    newest_[id] = &achievement;
    int& count = reportProgressQueues_[id];
    // The count stops at 2, one in flight and one waiting. With reports at 10, 20 and 30 percent
    // in quick succession, the first is sent at once and the others share the waiting place.
    if (count <= 1) ++count;
    if (count == 1) Send(achievement);
}

void GooglePlayGameServicesRemoteAchievements::Send(const Achievement& achievement) {
    const std::string id = achievement.description().googlePlayGameServicesId;
    Social::Active().ReportProgress(id, achievement.percentCompleted(), [self = Ref(this), id](bool) {
        if (self) self->OnReportCompleted(id);
    });
}

void GooglePlayGameServicesRemoteAchievements::OnReportCompleted(const std::string& achievementId) {
    int& count = reportProgressQueues_[achievementId];
    // From 2 to 1 means that a report was waiting and now takes the place in flight. From 1 to 0
    // leaves nothing to send.
    count = std::max(count - 1, 0);
    if (count != 1) return;

    // A waiting report that cannot go now is dropped, so that it does not hold back every later one.
    const Ref<const Achievement> newest = newest_[achievementId];
    if (ready() && newest) return Send(*newest);
    count = 0;
}
