#pragma once

#include <cstdint>
#include <string>

/// What a catalog says about a bundle, and about how to ask for it.
struct BundleOptions {
    std::string name;

    /// Changes whenever the bundle does. A download is cached under it.
    std::string hash;

    /// The CRC-32 of the whole file.
    std::uint32_t checksum = 0;
    std::int64_t size = 0;

    /// For these two, 0 leaves the matter to the HTTP client.
    int timeoutSeconds = 0;
    int redirectLimit = 0;

    int retryCount = 0;
};

struct BundleLocation {
    /// A file's full path, or a web address.
    std::string address;
    BundleOptions options;

    bool isRemote() const { return address.find("://") != std::string::npos; }
};
