/*
 * Forms the file names of bundles and checks names by plain character ranges, so the locale has no
 * say.
 */
#include "host/assets/format/ContentFiles.h"

#include <algorithm>

std::string ContentFiles::Bundle(std::string_view name) {
    return std::string(name).append(BundleExtension);
}

bool ContentFiles::IsPlainName(std::string_view name) {
    constexpr std::size_t Longest = 100;
    // An empty name is refused, and so is one of 101 characters.
    return !name.empty() && name.size() <= Longest && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}
