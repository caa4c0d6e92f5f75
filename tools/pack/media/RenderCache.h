#pragma once

#include <filesystem>
#include <functional>

#include "host/core/Bytes.h"

/// Keeps pictures and sounds between runs, under the hash of their source. Any number of threads and
/// packers may use one folder at once.
class RenderCache {
public:
    explicit RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// What `render` gave for this source, now or on an earlier run.
    Bytes Get(BytesView source, const std::function<Bytes()>& render);

private:
    std::filesystem::path folder_;
};
