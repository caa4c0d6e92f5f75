#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "host/assets/AssetOperation.h"
#include "host/core/Task.h"

namespace Corvantine::AssetDelivery {

/// The bytes that packs still need, summed over all of them. A routine can `co_await` it.
class DownloadSizeAsyncOperation {
public:
    /// Asks the store about each of the packs that are not downloaded yet. With none it is done at once.
    explicit DownloadSizeAsyncOperation(const std::vector<std::string>& packs);

    bool isDone() const;
    std::int64_t result() const { return result_; }
    AssetStatus status() const { return status_; }
    std::exception_ptr operationException() const { return exception_; }

private:
    void Finish() const;

    std::vector<Task<std::int64_t>> queries_;
    mutable bool completed_ = false;
    mutable AssetStatus status_ = AssetStatus::None;
    mutable std::int64_t result_ = 0;
    mutable std::exception_ptr exception_;
};

} // namespace Corvantine::AssetDelivery
