/*
 * Reads pair kerning straight from the bytes of the table, following offsets from one structure to
 * the next. The constructor picks the lookups that kerning features use and notes where their
 * subtables start; a query then searches those subtables and adds up one answer from each lookup.
 * Every read goes through `Word`, so an empty table leads to no lookups and a kerning of 0.
 */
#include "host/graphics/text/PairKerning.h"

#include <bit>
#include <set>

namespace {

// The tag is compared in two halves, since a read gives 16 bits.
constexpr unsigned KernTagHigh = 'k' << 8 | 'e';
constexpr unsigned KernTagLow = 'r' << 8 | 'n';
constexpr unsigned PairLookupType = 2;

/// A value record has one word for each bit of its format, in the order of the bits.
constexpr unsigned XAdvanceBit = 4;

// Format 5 has two bits set, so its record takes 4 bytes.
std::size_t SizeOfValue(unsigned format) {
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

} // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : table_(std::move(table)) {
    const std::size_t features = Word(6), lookups = Word(8);

    // Each script has a feature of its own, and they share their lookups.
    std::set<unsigned> used;
    for (unsigned i = 0; i < Word(features); ++i) {
        // A record is a tag of four bytes and an offset, which counts from the start of the
        // feature list.
        const std::size_t record = features + 2 + 6 * i;
        if (Word(record) != KernTagHigh || Word(record + 2) != KernTagLow) continue;
        const std::size_t feature = features + Word(record + 4);
        for (unsigned k = 0; k < Word(feature + 2); ++k) used.insert(Word(feature + 4 + 2 * k));
    }
    // The set holds a shared lookup once; otherwise its adjustment would be added once for each
    // script.
    for (const unsigned index : used) AddLookup(lookups + Word(lookups + 2 + 2 * index));
}

void PairKerning::AddLookup(std::size_t lookup) {
    if (Word(lookup) != PairLookupType) return;
    auto& subtables = lookups_.emplace_back();
    for (unsigned i = 0; i < Word(lookup + 4); ++i) subtables.push_back(lookup + Word(lookup + 6 + 2 * i));
}

int PairKerning::Between(unsigned first, unsigned second) const {
    int total = 0;
    for (const auto& subtables : lookups_) {
        for (const std::size_t subtable : subtables) {
            if (const auto adjustment = Adjustment(subtable, first, second)) {
                total += *adjustment;
                // The first subtable with an answer settles the lookup, even when the answer is 0.
                // An early subtable can thus make exceptions to a later one.
                break;
            }
        }
    }
    return total;
}

std::optional<int> PairKerning::Adjustment(std::size_t subtable, unsigned first, unsigned second) const {
    const auto covered = CoverageIndex(subtable + Word(subtable + 2), first);
    const unsigned format = Word(subtable + 4);
    if (!covered || !(format & XAdvanceBit)) return std::nullopt;
    // A pair has a value record for each of its glyphs. Only the first is used, but both count
    // towards the stride.
    const std::size_t valuesSize = SizeOfValue(format) + SizeOfValue(Word(subtable + 6));

    std::size_t values = 0;
    if (const bool listsPairs = Word(subtable) == 1; listsPairs) {
        const auto pair = FindRecord(subtable + Word(subtable + 10 + 2 * *covered), 2 + valuesSize, second);
        // The search gives the nearest record at or below the glyph, so a match has to be
        // confirmed.
        if (!pair || Word(*pair) != second) return std::nullopt;
        values = *pair + 2;
    } else {
        const std::size_t row = ClassOf(subtable + Word(subtable + 8), first);
        const std::size_t column = ClassOf(subtable + Word(subtable + 10), second);
        // The values form a matrix after a header of 16 bytes. With 3 second classes and 2 bytes a
        // pair, row 2 and column 1 are at 16 + (2 * 3 + 1) * 2 = 30.
        values = subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize;
    }
    // Skips the fields whose bits come before the advance: 2 bytes for format 5. The cast restores
    // the sign, so 0xFFF6 is -10.
    return static_cast<std::int16_t>(Word(values + SizeOfValue(format & (XAdvanceBit - 1))));
}

std::optional<unsigned> PairKerning::CoverageIndex(std::size_t coverage, unsigned glyph) const {
    if (const bool listsGlyphs = Word(coverage) == 1; listsGlyphs) {
        const auto entry = FindRecord(coverage + 2, 2, glyph);
        if (!entry || Word(*entry) != glyph) return std::nullopt;
        // The glyphs start 4 bytes in, so an entry at byte 10 has index 3.
        return static_cast<unsigned>(*entry - coverage - 4) / 2;
    }
    const auto range = FindRecord(coverage + 2, 6, glyph);
    if (!range || glyph > Word(*range + 2)) return std::nullopt;
    // If glyphs 40 to 50 start at index 7, glyph 43 has index 10.
    return Word(*range + 4) + glyph - Word(*range);
}

unsigned PairKerning::ClassOf(std::size_t classes, unsigned glyph) const {
    if (const bool isOneRun = Word(classes) == 1; isOneRun) {
        const unsigned start = Word(classes + 2);
        // The first test must precede the unsigned subtraction, which would wrap around. Glyphs
        // that are not listed are in class 0.
        return glyph >= start && glyph - start < Word(classes + 4) ? Word(classes + 6 + 2 * (glyph - start))
                                                                   : 0;
    }
    const auto range = FindRecord(classes + 2, 6, glyph);
    return range && glyph <= Word(*range + 2) ? Word(*range + 4) : 0;
}

std::optional<std::size_t> PairKerning::FindRecord(std::size_t list, std::size_t stride,
                                                   unsigned glyph) const {
    std::optional<std::size_t> found;
    // With records that start at 10, 20 and 30, glyph 25 finds the one at 20, and glyph 5 finds
    // none.
    for (unsigned low = 0, high = Word(list); low < high;) {
        const unsigned middle = (low + high) / 2;
        const std::size_t record = list + 2 + middle * stride;
        if (Word(record) <= glyph) {
            found = record;
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return found;
}

unsigned PairKerning::Word(std::size_t at) const {
    return at + 1 < table_.size() ? static_cast<unsigned>(table_[at] << 8 | table_[at + 1]) : 0;
}
