#pragma once

#include <deque>
#include <functional>
#include <thread>

#include "host/scene/Component.h"

/// Runs actions that other threads post, on the main thread, oldest first.
class ThreadDispatcher final : public Component {
public:
    /// Makes the one dispatcher, which survives scene loads. A second call does nothing.
    static void Create();

    // These two may be called from any thread, once `Create` has run.
    static void DispatchOnMainThread(std::function<void()> action);
    static bool IsMainThread();

    ~ThreadDispatcher() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Empty when none is left.
    std::function<void()> TakeNext();

    std::deque<std::function<void()>> actionsDispatched_;
    std::thread::id mainThread_;
};
