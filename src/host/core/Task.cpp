/*
 * Settles a task's shared outcome once, as success or failure, and logs on destruction a failure
 * that was neither observed nor a cancellation.
 */
#include "host/core/Task.h"

#include "host/core/Log.h"

namespace {

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskOutcome::~TaskOutcome() {
    if (failure_ && !isObserved_ && !IsCancellation(failure_)) Log::Failure("Task", failure_);
}

const std::exception_ptr& TaskOutcome::Observe() {
    // A look at an unfinished task does not count, so a failure that comes later is still logged.
    isObserved_ = isDone_;
    return failure_;
}

void TaskOutcome::Finish(std::exception_ptr failure) {
    if (isDone_) return;
    isDone_ = true;
    failure_ = std::move(failure);
}

void TaskOutcome::Cancel() {
    if (!isDone_) Finish(std::make_exception_ptr(TaskCanceledException("The task was canceled.")));
}

Task<> CallWhenDone(std::shared_ptr<const TaskOutcome> outcome, Lifetime owner, std::function<void()> call) {
    const Until settled([&] { return outcome->isDone() || !owner.isAlive(); });
    co_await settled;
    // The wait also ends when the owner goes; then nothing is called.
    if (owner.isAlive()) call();
}
