/*
 * Passes jobs to one background thread and back, and resumes waiting coroutines on the thread that
 * calls `Update`. `Update` first delivers the finished jobs, then sweeps `waiting_` until a sweep
 * moves no task. A task that suspends adds itself to that list, and its slot is nulled before it
 * is resumed or destroyed.
 */
#include "host/core/TaskScheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "host/core/Log.h"

class TaskScheduler::Worker {
public:
    struct Entry {
        std::unique_ptr<BackgroundJob> job;
        std::exception_ptr failure;
    };

    void Add(std::unique_ptr<BackgroundJob> job) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back({std::move(job), nullptr});
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
        changed_.notify_all();
    }

    /// The oldest finished job, or an empty entry.
    Entry TakeFinished() {
        const std::scoped_lock lock(mutex_);
        if (finished_ == 0) return {};
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        --finished_;
        return entry;
    }

    /// Waits for every job to finish, and tells whether any is left to deliver.
    bool WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_ == entries_.size(); });
        return finished_ > 0;
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request this still returns true while jobs are left, so the queue is
        // emptied before the thread ends.
        while (changed_.wait(lock, stop, [this] { return finished_ < entries_.size(); })) {
            Entry& entry = entries_[finished_]; // A deque keeps it in place while its ends change.
            lock.unlock();
            try {
                entry.job->Run();
            } catch (...) {
                entry.failure = std::current_exception();
            }
            lock.lock();
            ++finished_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Entry> entries_;
    // Entries before this index are finished but undelivered; the one at it is running or next.
    // With three entries and a value of 1, the front can be taken while the second runs; that
    // leaves 0, which is again the running one.
    std::size_t finished_ = 0;
    // Declared last, so it is stopped and joined before the members it uses are destroyed.
    std::jthread thread_;
};

bool SuspendedTask::SuspendOn(Wait& awaited) {
    // With its owner gone, a task suspends even if the wait is over, so that a sweep can destroy
    // it.
    if (owner.isAlive() && awaited.IsOver()) return false;
    wait = &awaited;
    TaskScheduler::Get().waiting_.push_back(this);
    return true;
}

TaskScheduler::TaskScheduler() : worker_(std::make_unique<Worker>()) {}

TaskScheduler::~TaskScheduler() {
    CancelWaitingTasks();
    FinishBackgroundWork();
}

void TaskScheduler::Enqueue(std::unique_ptr<BackgroundJob> job) {
    worker_->Add(std::move(job));
}

void TaskScheduler::Update() {
    for (auto done = worker_->TakeFinished(); done.job; done = worker_->TakeFinished()) {
        done.job->Deliver(done.failure);
    }
    ++updateDepth_;
    // One task's end may be what another waits for; the whole chain unwinds in this frame.
    while (ResumeReadyTasks()) {
    }
    if (--updateDepth_ == 0) std::erase(waiting_, nullptr);
}

void TaskScheduler::FinishBackgroundWork() {
    // Delivery may enqueue more jobs, so this repeats until the idle worker has nothing left to
    // deliver.
    do {
        Update();
    } while (worker_->WaitUntilIdle());
}

void TaskScheduler::CancelWaitingTasks() {
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (SuspendedTask* const task = std::exchange(waiting_[i], nullptr)) task->coroutine.destroy();
    }
}

bool TaskScheduler::ResumeReadyTasks() {
    bool anyMoved = false;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        SuspendedTask* const task = waiting_[i];
        if (!task) continue;
        bool isDropped = !task->owner.isAlive();
        try {
            if (!isDropped && !task->wait->IsOver()) continue;
        } catch (...) {
            Log::Failure("Task", std::current_exception());
            isDropped = true;
        }
        // Emptied first, as the resumed coroutine may queue itself again or call `Update`, which
        // must not find it here.
        waiting_[i] = nullptr;
        isDropped ? task->coroutine.destroy() : task->coroutine.resume();
        anyMoved = true;
    }
    return anyMoved;
}
