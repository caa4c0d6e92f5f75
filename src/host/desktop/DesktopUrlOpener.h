#pragma once

#include "host/platform/UrlOpener.h"

/// Starts `xdg-open` with the URL as its one argument. No shell sees it, and text that does not begin with a
/// scheme is refused, so that it can pass for neither an option nor a file.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};
