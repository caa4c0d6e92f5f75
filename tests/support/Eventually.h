#pragma once

#include <chrono>
#include <thread>

/// Far more time than the slowest machine needs for a step of a test.
inline constexpr std::chrono::seconds Patience{60};

/// Asks again and again for something that another thread or process will bring about. False when it has not
/// come within `patience`: for work that is long by design, such as a whole campaign under the sanitizers,
/// give more.
template <class Condition>
[[nodiscard]] bool Eventually(Condition&& condition, std::chrono::seconds patience = Patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
