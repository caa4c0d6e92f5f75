#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

#include "host/core/Task.h"

namespace Corvantine::IO {

/// Whole text files, off the main thread and in the order asked for. Work that has been asked for is always
/// done, even when the token is stopped, this object goes or the game quits. A failure is an `IOException`.
class IFileIO {
public:
    virtual ~IFileIO() = default;

    /// UTF-8 after a byte-order mark. A failure leaves the old file whole.
    virtual Task<> WriteAllTextAsync(const std::filesystem::path& path, std::string text,
                                     std::stop_token token) = 0;

    /// Without the byte-order mark.
    virtual Task<std::string> ReadAllTextAsync(const std::filesystem::path& path, std::stop_token token) = 0;

    /// Renames the file, if there is one, to the first free "<name>.unreadable-<n>" and logs a warning.
    virtual Task<> SetAsideAsync(const std::filesystem::path& path) = 0;
};

class FileIO final : public IFileIO {
public:
    Task<> WriteAllTextAsync(const std::filesystem::path& path, std::string text,
                             std::stop_token token) override;
    Task<std::string> ReadAllTextAsync(const std::filesystem::path& path, std::stop_token token) override;
    Task<> SetAsideAsync(const std::filesystem::path& path) override;
};

} // namespace Corvantine::IO
