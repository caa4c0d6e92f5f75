#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/core/DataNode.h"

/// Collects what is wrong with the content, so that one run reports all of it. Any thread may add to it.
class Mistakes {
public:
    /// A message that names no place of its own is put at `where`.
    void Add(const DataNode& where, std::string_view message);

    /// Runs `action`, and gives false after adding what it threw.
    bool Try(const DataNode& where, const std::function<void()>& action);

    /// "file:line: what was expected", sorted, and each once however many assets ran into it.
    std::vector<std::string> messages() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> messages_;
};

/// A node that stands for a line of a file, for mistakes that belong to no value.
DataNode PlaceIn(std::string file, int line = 1);
