#pragma once

#include <memory>
#include <vector>

#include "host/core/Event.h"

/// One stretch of the loading bar.
class LoadingProgressTask : public Tracked {
public:
    /// `totalProgress` is its share of the bar. Whatever it reports, it seems to get on by at least
    /// `minProgressRate` of itself a second.
    LoadingProgressTask(float totalProgress, float minProgressRate);

    Event<LoadingProgressTask&> CompletedEvent;

    float totalProgress() const { return totalProgress_; }

    // Both from 0 to 1.
    virtual float GetProgress() const = 0;
    float GetMinProgress() const;

protected:
    /// May destroy the task.
    void OnCompleted() { CompletedEvent.Raise(*this); }

private:
    float totalProgress_;
    float minProgressRate_;
    double startTime_;
};

/// A stretch that reports nothing, and so moves at its minimum rate.
class LinearLoadingProgressTask final : public LoadingProgressTask {
public:
    using LoadingProgressTask::LoadingProgressTask;

    float GetProgress() const override { return 0; }
};

/// Adds weighted tasks up to one value for a loading bar that never stalls.
class LoadingProgress : public Tracked {
public:
    void AddTask(std::unique_ptr<LoadingProgressTask> task);
    float GetProgress() const;

    /// Also drops the tasks in flight.
    void SetBaseProgress(float value);

private:
    void OnTaskCompleted(LoadingProgressTask& task);

    float baseProgress_ = 0;
    std::vector<std::unique_ptr<LoadingProgressTask>> tasks_;
};
