#pragma once

#include <cstdint>

#include "host/assets/AssetOperation.h"

namespace Corvantine::AssetManagement {

enum class DownloadOperationName { UpdateCatalogs, DownloadDependencies };

/// One of the downloads of a bundle update. A routine can `co_await` it.
class IAssetDownloadRequest {
public:
    virtual ~IAssetDownloadRequest() = default;

    virtual DownloadOperationName name() const = 0;

    /// In bytes; -1 when it is not known.
    virtual std::int64_t size() const = 0;
    virtual bool isDone() const = 0;

    /// From 0 to 1, and 0 again once the request is invalid.
    virtual float percentComplete() const = 0;
    virtual AssetStatus status() const = 0;

    /// False once the update that it was a part of is over.
    virtual bool isValid() const = 0;
};

} // namespace Corvantine::AssetManagement
