#pragma once

#include <optional>

/// Keeps the list of the `HostLocal` variables that hold a value.
class HostLocalBase {
public:
    /// Drops every value, the newest first. The host calls this as it starts and as it stops.
    static void ResetAll();

protected:
    constexpr HostLocalBase() = default;
    ~HostLocalBase() = default;

    void Enlist();

private:
    virtual void Reset() = 0;

    HostLocalBase* next_ = nullptr;
};

/// A static variable that starts afresh with each `Host`, so one process can run the game many times.
/// The value is default-constructed on first use. Main thread only.
///
///     constinit HostLocal<Ref<MenuBase>> topMenu;
template <class T>
class HostLocal final : HostLocalBase {
public:
    constexpr HostLocal() = default;

    T& operator*() {
        if (!value_) {
            value_.emplace();
            Enlist();
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override { value_.reset(); }

    std::optional<T> value_;
};
