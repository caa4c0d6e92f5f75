/*
 * Finds the known name closest to a mistyped one, by edit distance over the whole path or over its
 * last part alone.
 */
#include "pack/NearMiss.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include <fmt/format.h>

namespace {

/// The letters to add, drop or change, whatever their case.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : from) {
        // One row is enough: `row[i]` is the distance from the letters read so far to the first i
        // letters of `to`, and `diagonal` keeps the value that was overwritten one column to the
        // left.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(to[i - 1]));
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + differs}));
        }
    }
    return row.back();
}

std::string_view LastPart(std::string_view path) {
    // With no slash, `npos + 1` wraps to 0 and the whole name stays.
    path = path.substr(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

} // namespace

std::string SuggestFor(std::string_view wrong, std::span<const std::string> names) {
    constexpr std::size_t Farthest = 3;
    constexpr std::size_t OtherFolder = 2;

    const std::string* best = nullptr;
    std::size_t least = Farthest + 1;
    for (const std::string& name : names) {
        // For `UI/Star` and `Art/Star` the whole paths differ by 3, but the last parts by 0, plus
        // 2 for the folder, so the distance is 2.
        const std::size_t distance =
            std::min(EditDistance(wrong, name), OtherFolder + EditDistance(LastPart(wrong), LastPart(name)));
        if (distance < least) {
            best = &name;
            least = distance;
        }
    }
    return best ? fmt::format("; did you mean \"{}\"?", *best) : "";
}
