#pragma once

#include <optional>
#include <string>

#include "host/core/Math.h"
#include "host/desktop/DesktopFiles.h"
#include "host/platform/Platform.h"

class Bitmap;

struct DesktopOptions {
    std::string windowTitle;
    Vec2i screenSize{0, 0};
    DesktopFiles::Folders folders;
};

/// The world outside on a Linux desktop.
class DesktopPlatform : public Platform {
public:
    /// Throws, with one line for the player, when the data folder cannot be had or no window opens.
    explicit DesktopPlatform(const DesktopOptions& options);

    void SetWindowIcon(Bitmap icon);

private:
    std::optional<FileDescriptor> dataFolderClaim_;
};
