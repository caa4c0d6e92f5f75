#pragma once

#include <chrono>
#include <thread>

/// Asks again and again for something that another thread or process will bring about. False when it has not
/// come in far more time than the slowest machine needs.
template <class Condition>
[[nodiscard]] bool Eventually(Condition&& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
