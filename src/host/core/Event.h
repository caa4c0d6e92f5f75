#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Ref.h"

/// Names one subscription of one event.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Ends every subscription of that owner.
    void Unsubscribe(Owner owner);
    void Unsubscribe(Subscription subscription);

    bool hasSubscribers() const;

protected:
    struct Entry {
        Lifetime owner;
        Subscription id;
        std::shared_ptr<const void> handler;
    };
    using Entries = std::vector<Entry>;

    Subscription Add(Lifetime owner, std::shared_ptr<const void> handler);

    /// A raise shares this list; a change in the meantime is made to a copy.
    std::shared_ptr<Entries> entries_;

private:
    Entries& EntriesToChange();

    std::uint64_t lastId_ = 0;
};

/// A list of handlers, each of which lasts until its owner goes or it is unsubscribed.
///
/// A raise calls the handlers that were there when it began, in order, less those whose owner has gone. A
/// handler may subscribe, unsubscribe, raise again or destroy the event. An exception ends the raise and
/// reaches the raiser.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = delete;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Owner owner, Handler handler) {
        return Add(owner.lifetime, std::make_shared<const Handler>(std::move(handler)));
    }

    /// Subscribes a method, which takes either the event's arguments or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(T* owner, Method method) {
        return Subscribe(Owner(owner), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(std::forward<Args>(args)...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Raise(Args... args) const { RaiseFor(entries_, args...); }

protected:
    static void RaiseFor(const std::shared_ptr<const Entries> entries, Args&... args) {
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (entry.owner.isAlive()) (*static_cast<const Handler*>(entry.handler.get()))(args...);
        }
    }
};
