#pragma once

#include <string>

/// Hands a URL to whichever program the user has for it: a mail composer, a store, a browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False when nothing could be started. Does not wait for the program.
    virtual bool Open(const std::string& url) = 0;
};
