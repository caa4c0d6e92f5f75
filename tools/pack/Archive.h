#pragma once

#include <string>
#include <vector>

#include "host/core/Bytes.h"

struct ArchiveEntry {
    std::string name;
    Bytes bytes;
    bool isCompressed = false;
};

/// A zip file that depends on nothing but the entries.
Bytes WriteArchive(const std::vector<ArchiveEntry>& entries);
