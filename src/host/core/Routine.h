#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "host/core/LargePageHeap.h"
#include "host/core/Wait.h"

class RoutinePromise;

/// Something that takes time, written from top to bottom as a coroutine.
///
/// Calling the function runs nothing. `Component::StartRoutine` runs it at once up to its first wait, and
/// stops it when the component's object is deactivated or destroyed. Awaiting it inside another routine
/// runs it as part of that one, and passes on what it throws. Wait.h lists the other waits.
class [[nodiscard]] Routine {
public:
    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(promise_, other.promise_);
        return *this;
    }
    ~Routine();

private:
    friend class RoutinePromise;
    friend class RoutineRunner;

    explicit Routine(RoutinePromise& promise) : promise_(&promise) {}

    RoutinePromise* promise_ = nullptr;
};

/// The coroutine's side of a `Routine`. Every await returns to the `RoutineRunner`, which decides what runs
/// next: so a stop is noticed at the very next await, and no chain of awaits can grow the stack. The frame,
/// read every frame that the routine waits, lives in the large-page heap.
class RoutinePromise : public WaitingPromise, public InLargePages {
public:
    struct InnerWait {
        RoutinePromise& outer;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {
            if (outer.failure) std::rethrow_exception(std::exchange(outer.failure, nullptr));
        }
    };

    using WaitingPromise::await_transform;
    InnerWait await_transform(Routine&& routine) { return await_transform(routine); }
    InnerWait await_transform(Routine& routine) {
        inner = std::move(routine);
        return {*this};
    }

    bool SuspendOn(Wait& awaited) {
        wait = &awaited;
        return true;
    }

    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> coroutine;
    Routine inner;
    std::exception_ptr failure;

protected:
    Routine Adopt(std::coroutine_handle<> handle) {
        coroutine = handle;
        return Routine(*this);
    }
};

inline Routine::~Routine() {
    // The analyzer does not see a coroutine build its promise, so it takes the promise's routine for garbage.
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Branch)
    if (promise_) promise_->coroutine.destroy();
}

template <class... Parameters>
struct std::coroutine_traits<Routine, Parameters...> {
    struct promise_type : OwnedPromise<RoutinePromise, Parameters...> {
        using OwnedPromise<RoutinePromise, Parameters...>::OwnedPromise;

        Routine get_return_object() {
            return this->Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
};
