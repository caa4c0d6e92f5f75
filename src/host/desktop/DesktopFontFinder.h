/*
 * Holds the catalogue behind a pointer to a type completed only in the source file, so the
 * constructor and destructor must be defined there too.
 */
#pragma once

#include <memory>

#include "host/platform/FontFinder.h"

/// Asks fontconfig.
class DesktopFontFinder final : public FontFinder {
public:
    DesktopFontFinder();
    ~DesktopFontFinder() override;

    std::optional<FontFile> Find(const FontName& name) override;

private:
    struct Catalog;

    /// Read when first needed.
    std::unique_ptr<Catalog> catalog_;
};
