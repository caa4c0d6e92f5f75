#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// The pair adjustments in a font's GPOS table, which FreeType does not read. A damaged table gives wrong
/// numbers at worst.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(std::vector<std::uint8_t> table);

    /// What to add to the first glyph's advance, in font units.
    int Between(unsigned first, unsigned second) const;

private:
    void AddLookup(std::size_t lookup);
    std::optional<int> Adjustment(std::size_t subtable, unsigned first, unsigned second) const;
    std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
    unsigned ClassOf(std::size_t classes, unsigned glyph) const;

    /// Among records of `stride` bytes that are sorted by their first word and follow their count at `list`,
    /// the last that starts at or below `glyph`.
    std::optional<std::size_t> FindRecord(std::size_t list, std::size_t stride, unsigned glyph) const;

    /// Zero beyond the table's end.
    unsigned Word(std::size_t at) const;

    std::vector<std::uint8_t> table_;

    /// Where each kerning lookup's subtables start.
    std::vector<std::vector<std::size_t>> lookups_;
};
