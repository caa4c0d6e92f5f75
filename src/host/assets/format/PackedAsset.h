#pragma once

#include <string>

#include "host/core/Bytes.h"
#include "host/core/DataNode.h"

/// All that an asset is made from: one entry of a bundle.
struct PackedAsset {
    /// The full name of its class.
    std::string type;
    DataNode data;

    /// Pixels, samples or text; empty for most kinds.
    Bytes payload;

    /// Throws `ContentException` for data that is nested too deeply to be read back.
    Bytes Encode() const;

    /// Throws `AssetException`.
    static PackedAsset Decode(Bytes bytes);
};
