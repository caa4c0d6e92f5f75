#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "host/core/Ref.h"
#include "host/core/TaskScheduler.h"

/// How a task ended, without its value. A failure that nobody looked at is logged when the task is dropped.
class TaskOutcome {
public:
    ~TaskOutcome();

    bool isDone() const { return isDone_; }
    const std::exception_ptr& Observe();

    /// Only the first call counts. No failure means success.
    void Finish(std::exception_ptr failure);
    void Cancel();

private:
    std::exception_ptr failure_;
    bool isDone_ = false;
    bool isObserved_ = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
class TaskSource;

/// The result of file, network or asset work, now or later. Copies share it. Main thread only.
///
/// A task comes from `RunInBackground`, from a `TaskSource`, or from a coroutine that returns one. Such a
/// coroutine runs at once up to its first wait and always resumes on the main thread. When it is a method
/// and its object has gone, it is dropped instead, and its task fails with `TaskCanceledException`.
template <class T = void>
class Task {
public:
    template <class... Value>
    static Task FromResult(Value&&... value) {
        TaskSource<T> source;
        source.SetResult(std::forward<Value>(value)...);
        return source.task();
    }

    static Task FromFailure(std::exception_ptr failure) {
        TaskSource<T> source;
        source.SetFailure(std::move(failure));
        return source.task();
    }

    bool isDone() const { return state_->isDone(); }

    /// Why the task failed; null while it runs and after a success.
    const std::exception_ptr& failure() const { return state_->Observe(); }

    /// The result of a finished task, or its failure thrown. A result that cannot be copied is moved out.
    T TakeResult() const {
        if (!isDone()) throw InvalidOperationException("The task has not finished; await it first.");
        if (failure()) std::rethrow_exception(failure());
        if constexpr (std::is_copy_constructible_v<T>) {
            return *state_->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

    /// Calls back with this task once it is done (at once, if it is), unless the owner has gone by then.
    void Then(Owner owner, std::function<void(const Task&)> continuation) const;

private:
    friend class TaskSource<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<TaskState<T>> state_;
};

/// The side of a task that finishes it, once. Dropping it unfinished cancels the task.
template <class T = void>
class TaskSource {
public:
    TaskSource() = default;
    TaskSource(TaskSource&&) noexcept = default;
    TaskSource& operator=(TaskSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskSource() {
        if (state_) state_->Cancel();
    }

    Task<T> task() const { return Task<T>(state_); }

    template <class... Value>
    void SetResult(Value&&... value) {
        if (state_->isDone()) return;
        state_->value.emplace(std::forward<Value>(value)...);
        state_->Finish(nullptr);
    }

    void SetFailure(std::exception_ptr failure) { state_->Finish(std::move(failure)); }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

/// Runs `work` on the background thread, after all work given to it earlier. The work takes what it needs
/// by value and touches nothing of the main thread's. It runs to its end even when the game quits.
template <class Work>
auto RunInBackground(Work work) {
    using T = std::invoke_result_t<Work&>;
    struct Job final : BackgroundJob {
        explicit Job(Work work) : work(std::move(work)) {}

        void Run() override {
            if constexpr (std::is_void_v<T>) {
                work();
                result.emplace();
            } else {
                result.emplace(work());
            }
        }
        void Deliver(std::exception_ptr failure) override {
            failure ? source.SetFailure(std::move(failure)) : source.SetResult(std::move(*result));
        }

        Work work;
        decltype(TaskState<T>::value) result;
        TaskSource<T> source;
    };
    auto job = std::make_unique<Job>(std::move(work));
    Task<T> task = job->source.task();
    TaskScheduler::Get().Enqueue(std::move(job));
    return task;
}

template <class T>
struct TaskPromise : SuspendedTask {
    void return_value(T value) { source.SetResult(std::move(value)); }
    TaskSource<T> source;
};

template <>
struct TaskPromise<void> : SuspendedTask {
    void return_void() { source.SetResult(); }
    TaskSource<void> source;
};

template <class T, class... Parameters>
struct std::coroutine_traits<Task<T>, Parameters...> {
    struct promise_type : OwnedPromise<TaskPromise<T>, Parameters...> {
        using OwnedPromise<TaskPromise<T>, Parameters...>::OwnedPromise;

        Task<T> get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return this->source.task();
        }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void unhandled_exception() { this->source.SetFailure(std::current_exception()); }
    };
};

/// The coroutine behind `Task::Then`.
Task<> CallWhenDone(std::shared_ptr<const TaskOutcome> outcome, Lifetime owner, std::function<void()> call);

template <class T>
void Task<T>::Then(Owner owner, std::function<void(const Task&)> continuation) const {
    CallWhenDone(state_, owner.lifetime, std::bind_front(std::move(continuation), *this));
}
