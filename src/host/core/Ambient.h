#pragma once

#include <typeinfo>
#include <utility>

[[noreturn]] void ThrowNoAmbient(const std::type_info& type);

/// Makes a system of the host reachable as `T::Get()` for as long as it lives. Nothing is created on
/// demand: the `Host` owns each system, and a test may put just the one it needs on its stack.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static T& Get() {
        if (!current_) ThrowNoAmbient(typeid(T));
        return static_cast<T&>(*current_);
    }

    /// For destructors that may run after the host has gone.
    static T* TryGet() { return static_cast<T*>(current_); }

protected:
    Ambient() : previous_(std::exchange(current_, this)) {}
    ~Ambient() { current_ = previous_; }

private:
    static inline Ambient* current_ = nullptr;
    Ambient* previous_;
};
