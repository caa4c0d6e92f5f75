#pragma once

#include "services/achievements/Achievement.h"

/// An achievement's progress as it stood at the last refresh, so that a view can show how far it has come
/// since then.
class AchievementSnapshot {
public:
    explicit AchievementSnapshot(const Achievement& achievement) { Refresh(achievement); }

    void Refresh(const Achievement& achievement);

    int progressValue() const { return progressValue_; }
    float percentCompleted() const { return percentCompleted_; }
    const std::string& progress() const { return progress_; }
    bool isCompleted() const { return isCompleted_; }

    // These are the achievement's own.
    int id() const { return achievement_->id(); }
    std::string name() const { return achievement_->name(); }
    std::string detailText() const { return achievement_->description().detailText(); }
    int completeValue() const { return achievement_->completeValue(); }

private:
    Ref<const Achievement> achievement_;
    int progressValue_ = 0;
    float percentCompleted_ = 0;
    std::string progress_;
    bool isCompleted_ = false;
};
