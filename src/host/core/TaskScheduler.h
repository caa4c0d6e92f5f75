#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Exceptions.h"
#include "host/core/Wait.h"

/// Work for the background thread. It is made and destroyed on the main thread.
class BackgroundJob {
public:
    virtual ~BackgroundJob() = default;

    virtual void Run() = 0;

    /// Back on the main thread, with what `Run` threw.
    virtual void Deliver(std::exception_ptr failure) = 0;
};

/// A task's coroutine, as the scheduler sees it.
struct SuspendedTask : WaitingPromise {
    bool SuspendOn(Wait& awaited);

    std::coroutine_handle<> coroutine;
};

/// Runs background jobs one after another, so two writes to a file land in the order they were asked for,
/// and resumes the tasks that wait.
class TaskScheduler : public Ambient<TaskScheduler> {
public:
    TaskScheduler();
    ~TaskScheduler();

    void Enqueue(std::unique_ptr<BackgroundJob> job);

    /// Delivers finished jobs and resumes every task that can go on. Never blocks.
    void Update();

    /// Blocks until the background thread is idle and the tasks that waited for it have run, along with
    /// any jobs that those started. Tasks that wait for anything else, such as the network, stay as they are.
    void FinishBackgroundWork();

    /// Drops every task that still waits.
    void CancelWaitingTasks();

private:
    friend struct SuspendedTask;
    class Worker;

    bool ResumeReadyTasks();

    std::unique_ptr<Worker> worker_;

    /// Null where a task has gone on. Closed up only by the outermost `Update`, as a task may call it again.
    std::vector<SuspendedTask*> waiting_;
    int updateDepth_ = 0;
};
