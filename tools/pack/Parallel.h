#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

/// Calls `work` with each index below `count`, on every core, and passes on an exception that it throws.
template <class Work>
void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}
