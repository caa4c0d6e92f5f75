#pragma once

#include "host/core/Exceptions.h"

namespace Corvantine::AssetManagement {

/// The message is the name that was asked for, and the inner exception the asset library's failure.
struct AssetNotFoundException : Exception {
    using Exception::Exception;
};

/// The message is the path of the reference that did not load.
struct AssetLoadFailedException : Exception {
    using Exception::Exception;
};

} // namespace Corvantine::AssetManagement
