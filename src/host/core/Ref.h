#pragma once

#include <concepts>
#include <cstddef>

#include "host/core/Lifetime.h"

[[noreturn]] void ThrowEmptyRef();

/// A handle that owns nothing and reads as empty once its target is destroyed. `T` is a `Tracked` class
/// or, through `As`, an interface that one implements. It may be incomplete where the handle is only kept.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(lifetime) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), lifetime_(target ? target->Tracked::lifetime() : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target_(other.get()), lifetime_(other.lifetime()) {}

    /// The target, or null. Do not keep the pointer.
    T* get() const { return lifetime_.isAlive() ? target_ : nullptr; }

    explicit operator bool() const { return lifetime_.isAlive(); }

    /// Throws `EmptyRefException` when there is no target.
    T& operator*() const {
        if (!lifetime_.isAlive()) ThrowEmptyRef();
        // A lifetime is alive only while its target is; the analyzer cannot see that in the generation table.
        return *target_; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn,clang-analyzer-cplusplus.NewDelete)
    }
    T* operator->() const { return &**this; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* const target = dynamic_cast<U*>(get());
        return target ? Ref<U>(target, lifetime_) : Ref<U>();
    }

    Lifetime lifetime() const { return lifetime_; }

    /// Asks for the memory of the target and of its lifetime, for a pass over many.
    void Prefetch() const {
        lifetime_.Prefetch();
        __builtin_prefetch(target_);
    }

    /// Handles are equal when they have the same target, or when both are empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifetime_ == other.lifetime() || (!*this && !other);
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whoever a subscription or a continuation belongs to: `this`, any other `Tracked`, or a `Ref`.
struct Owner {
    Owner(Lifetime lifetime) : lifetime(lifetime) {}
    Owner(const Tracked& owner) : lifetime(owner.lifetime()) {}
    Owner(const Tracked* owner) : lifetime(owner ? owner->lifetime() : Lifetime()) {}
    template <class T>
    Owner(const Ref<T>& owner) : lifetime(owner.lifetime()) {}

    Lifetime lifetime;
};
