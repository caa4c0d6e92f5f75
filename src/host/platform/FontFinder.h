#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct FontName {
    std::string family;
    bool isBold = false;
};

struct FontFile {
    std::filesystem::path path;

    /// Which font, in a file that holds several.
    int index = 0;
};

/// Knows where the system keeps its fonts.
class FontFinder {
public:
    virtual ~FontFinder() = default;

    /// That very font or nothing; never a stand-in.
    virtual std::optional<FontFile> Find(const FontName& name) = 0;
};
