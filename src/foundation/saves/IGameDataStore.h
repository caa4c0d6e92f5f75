#pragma once

#include <memory>
#include <stop_token>

#include "host/core/Task.h"

namespace Corvantine::Serialization {

/// Where one record is kept between runs. Whatever has been started goes on if the store is destroyed.
template <class TData>
class IGameDataStore {
public:
    virtual ~IGameDataStore() = default;

    /// Never gives null. It fails with `IOException` when there is no record or it cannot be fetched, and
    /// with `InvalidOperationException` when what is there makes no sense.
    virtual Task<std::shared_ptr<TData>> LoadGameAsync(std::stop_token token = {}) = 0;

    /// Saves the record as it is at this call. One that cannot be serialized throws here, not in the task.
    virtual Task<> SaveGameAsync(const std::shared_ptr<const TData>& gameData,
                                 std::stop_token token = {}) = 0;

    /// Keeps whatever is stored, under another name. For before a fresh record replaces an unusable one.
    virtual Task<> SetAsideAsync() = 0;
};

} // namespace Corvantine::Serialization
