/*
 * Reads dotted text into a list of numbers and compares two lists place by place.
 */
#include "foundation/helpers/Version.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "host/core/Exceptions.h"

Version::Version(std::string_view text) {
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        // Dots are merely skipped, so empty text gives no components and "1..2" gives two.
        if (*next == '.') {
            ++next;
            continue;
        }
        const auto [after, error] = std::from_chars(next, end, components_.emplace_back());
        if (error != std::errc() || (after != end && *after != '.'))
            throw FormatException(fmt::format("\"{}\" is not a version such as \"1.4.2\".", text));
        next = after;
    }
}

int Version::Compare(const Version& x, const Version& y) {
    const auto [inX, inY] = std::ranges::mismatch(x.components_, y.components_);
    // Only the places that both have are compared, so 1.4 and 1.4.2 count as equal.
    if (inX == x.components_.end() || inY == y.components_.end()) return 0;
    return *inX < *inY ? -1 : 1;
}
