/*
 * Copies an achievement's progress figures, so that later changes to it stay unseen until the next
 * Refresh.
 */
#include "services/achievements/AchievementSnapshot.h"

void AchievementSnapshot::Refresh(const Achievement& achievement) {
    achievement_ = &achievement;
    progressValue_ = achievement.progressValue();
    percentCompleted_ = achievement.percentCompleted();
    progress_ = achievement.progress();
    isCompleted_ = achievement.isCompleted();
}
