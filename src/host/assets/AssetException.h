#pragma once

#include "host/core/Exceptions.h"

/// An unknown key, a damaged bundle or catalog, or a failed download. Trouble with the disk is an
/// `IOException` instead.
struct AssetException : Exception {
    using Exception::Exception;
};
