#pragma once

#include <stop_token>
#include <string>

#include "host/core/Task.h"

namespace Corvantine::Serialization {

/// A place that keeps one text.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual Task<> WriteAllTextAsync(std::string text, std::stop_token token) = 0;
    virtual Task<std::string> ReadAllTextAsync(std::stop_token token) = 0;

    /// Moves the text, if there is one, to where the next write will not replace it.
    virtual Task<> SetAsideAsync() = 0;
};

} // namespace Corvantine::Serialization
