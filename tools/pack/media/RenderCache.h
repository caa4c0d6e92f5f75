#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>

#include "host/core/Bytes.h"

/// Keeps pictures and sounds between runs, under the hash of their source. Any thread may use it.
class RenderCache {
public:
    explicit RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// What `render` gave for this source, now or on an earlier run.
    Bytes Get(BytesView source, const std::function<Bytes()>& render);

    /// Deletes what this run has not asked for.
    void Prune() const;

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    std::set<std::string> used_;
};
