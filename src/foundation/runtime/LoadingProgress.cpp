/*
 * Combines a fixed base with the tasks in flight into one progress value. A task counts by its own
 * report or its time-based minimum, whichever is greater, and when it completes its whole share
 * moves into the base.
 */
#include "foundation/runtime/LoadingProgress.h"

#include <algorithm>

#include "host/core/FrameTime.h"

LoadingProgressTask::LoadingProgressTask(float totalProgress, float minProgressRate)
    : totalProgress_(totalProgress), minProgressRate_(minProgressRate), startTime_(FrameTime::Get().time()) {}

float LoadingProgressTask::GetMinProgress() const {
    return std::min(1.0f, minProgressRate_ * static_cast<float>(FrameTime::Get().time() - startTime_));
}

void LoadingProgress::AddTask(std::unique_ptr<LoadingProgressTask> task) {
    task->CompletedEvent.Subscribe(this, &LoadingProgress::OnTaskCompleted);
    tasks_.push_back(std::move(task));
}

float LoadingProgress::GetProgress() const {
    float progress = baseProgress_;
    for (const auto& task : tasks_) {
        // With a base of 0.2, a share of 0.5, a report of 0.2 and a minimum of 0.3, the sum is 0.2
        // + 0.3 * 0.5 = 0.35.
        progress += std::max(task->GetProgress(), task->GetMinProgress()) * task->totalProgress();
    }
    return progress;
}

void LoadingProgress::SetBaseProgress(float value) {
    baseProgress_ = value;
    tasks_.clear();
}

void LoadingProgress::OnTaskCompleted(LoadingProgressTask& task) {
    // The share must be read before the erase, which destroys the task that `task` refers to.
    baseProgress_ += task.totalProgress();
    std::erase_if(tasks_, [&](const auto& held) { return held.get() == &task; });
}
