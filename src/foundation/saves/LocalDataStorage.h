/*
 * Binds one file path to an `IFileIO`, so that code which reads and writes a single text need not
 * know where it is kept. Each call passes straight through with that path, and its order and
 * failures are those of the `IFileIO`.
 */
#pragma once

#include "foundation/saves/FileIO.h"
#include "foundation/saves/IDataStorage.h"

namespace Corvantine::Serialization {

/// Keeps the text in a file on this device.
class LocalDataStorage final : public IDataStorage {
public:
    explicit LocalDataStorage(std::filesystem::path path,
                              std::shared_ptr<IO::IFileIO> fileIO = std::make_shared<IO::FileIO>())
        : path_(std::move(path)), fileIO_(std::move(fileIO)) {
        // Tests the member, because the parameter has already been moved from.
        if (path_.empty()) throw ArgumentNullException("path");
    }

    const std::filesystem::path& Path() const { return path_; }

    Task<> WriteAllTextAsync(std::string text, std::stop_token token) override {
        return fileIO_->WriteAllTextAsync(path_, std::move(text), token);
    }
    Task<std::string> ReadAllTextAsync(std::stop_token token) override {
        return fileIO_->ReadAllTextAsync(path_, token);
    }
    Task<> SetAsideAsync() override { return fileIO_->SetAsideAsync(path_); }

private:
    std::filesystem::path path_;
    // Shared, so several storages with different paths can use one `IFileIO`.
    std::shared_ptr<IO::IFileIO> fileIO_;
};

} // namespace Corvantine::Serialization
