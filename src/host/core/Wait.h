#pragma once

#include <concepts>
#include <coroutine>
#include <type_traits>
#include <utility>

#include "host/core/Lifetime.h"

// What a `Routine` or a `Task` can `co_await`:
//
//     co_await NextFrame();
//     co_await Seconds(0.2f);
//     co_await Until([this] { return isReady_; });
//     co_await request;    // anything with isDone(), or a pointer to it
//     co_await task;       // gives the result, or throws the failure
//
// g++ 12 miscompiles some co_await expressions without a word. Name what you await first, and await it in a
// statement of its own; docs/host.md has the rule.

/// Something that a suspended coroutine waits for. It lives in the coroutine's frame and is polled.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) {
        return coroutine.promise().SuspendOn(*this);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    NextFrame();
    bool IsOver() override;

private:
    int frame_;
};

/// Waits for that much game time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    NextFrame nextFrame_;
    double end_;
};

/// Asks a condition once a frame. One that holds already does not wait at all.
template <class Condition>
class Until final : public Wait {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 would destroy these captures twice; capture the coroutine's locals by reference");

public:
    explicit Until(Condition condition) : condition_(condition) {}
    bool IsOver() override { return condition_(); }

private:
    Condition condition_;
};

template <class T>
concept Request = requires(const T& request) {
    { request.isDone() } -> std::convertible_to<bool>;
};

/// Waits for a request, given as it is or through a pointer. An empty pointer is done.
template <class Holder>
class RequestWait final : public Wait {
public:
    explicit RequestWait(const Holder& holder) : holder_(holder) {}

    bool IsOver() override {
        if constexpr (Request<Holder>) {
            return holder_.isDone();
        } else {
            return !holder_ || holder_->isDone();
        }
    }

    /// A task hands over its result.
    auto await_resume() const {
        if constexpr (requires { holder_.TakeResult(); }) return holder_.TakeResult();
    }

private:
    // Pointers and tasks are copied, so the wait does not depend on where they were kept.
    static constexpr bool IsShared = !Request<Holder> || requires(Holder task) { task.TakeResult(); };
    std::conditional_t<IsShared && std::copyable<Holder>, Holder, const Holder&> holder_;
};

/// What the promises of routines and tasks share: an owner, a wait, and the things that can be awaited.
class WaitingPromise {
public:
    template <std::derived_from<Wait> W>
    W await_transform(W wait) {
        return wait;
    }

    template <class Holder>
    requires Request<Holder> || Request<std::remove_reference_t<decltype(*std::declval<const Holder&>())>>
        RequestWait<Holder> await_transform(const Holder& request) {
        return RequestWait<Holder>(request);
    }

    /// The object whose method the coroutine is. It is never resumed once that has gone.
    Lifetime owner = Lifetime::Endless();
    Wait* wait = nullptr;
};

/// Makes a coroutine that is a method belong to its object, and turns away the signatures that would
/// leave a dangling reference in the frame.
template <class Promise, class... Parameters>
struct OwnedPromise : Promise {
    static_assert(!(std::is_reference_v<Parameters> || ...),
                  "A coroutine outlives its call: take parameters by value");
};

template <class Promise, class Self, class... Parameters>
struct OwnedPromise<Promise, Self&, Parameters...> : OwnedPromise<Promise, Parameters...> {
    static_assert(std::derived_from<Self, Tracked>,
                  "A coroutine is a free function or a method of a Tracked class; never a lambda");

    template <class... Arguments>
    explicit OwnedPromise(Self& self, const Arguments&...) {
        this->owner = self.Tracked::lifetime();
    }
};
