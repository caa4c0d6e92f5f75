#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/BoundingBox.h"
#include "foundation/helpers/IWeightable.h"
#include "foundation/time/DateTime.h"

/// Draws from the host's one generator. An index of -1 means that there was nothing to pick.
///
/// Weightable entries may be held by value or by any kind of pointer; a pick points at the entry itself.
namespace RandomUtils {

inline constexpr std::string_view codeChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// A chance of 0 still comes true once in sixteen million draws; with `RandomChance` it never does.
bool RandomBool(float chance = 0.5f);
bool RandomChance(float chance);

int RangeInt(int minInclusive, int maxExclusive);
float RangeFloat(float minInclusive, float maxInclusive);

glm::vec3 RandomPositionInsideBounds(const BoundingBox& bounds);
std::string RandomCode(int length);
DateTime RandomDateTime(DateTime from, DateTime to);

int PickRandomWeightEntry(std::span<const int> weights);
int PickRandomWeightedFloats(std::span<const float> weights);

/// A weight of `maxWeight` (for 0, the largest float) beats every other. Each weight is divided by their
/// number, in place, so that the sum cannot overflow. Gives 0 when no weight is positive.
int PickRandomWeightEntry(std::span<float> weights, float maxWeight);

/// 0 for an empty sequence.
int PickRandomIndex(std::ranges::forward_range auto&& sequence) {
    return RangeInt(0, static_cast<int>(std::ranges::distance(sequence)));
}

/// A default value (null) for an empty sequence.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> PickRandom(Sequence&& sequence) {
    if (std::ranges::empty(sequence)) return {};
    return *std::ranges::next(std::ranges::begin(sequence), PickRandomIndex(sequence));
}

/// Every order is equally likely.
void ShuffleList(std::ranges::random_access_range auto& list) {
    const auto first = std::ranges::begin(list);
    for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n) {
        std::ranges::iter_swap(first + RangeInt(0, n), first + (n - 1));
    }
}

namespace Detail {

auto* AddressOf(auto& entry) {
    if constexpr (requires { entry.weight(); }) {
        return &entry;
    } else {
        return &*entry;
    }
}

template <class Weight>
std::vector<Weight> WeightsOf(const auto& entries) {
    std::vector<Weight> weights;
    for (const auto& entry : entries) weights.push_back(AddressOf(entry)->weight());
    return weights;
}

auto* EntryOrNull(auto& entries, int index) {
    return index < 0 ? nullptr : AddressOf(entries[index]);
}

} // namespace Detail

/// Null when the weights add up to 0 or less.
auto* PickRandomWeightable(std::ranges::random_access_range auto& entries) {
    return Detail::EntryOrNull(entries, PickRandomWeightEntry(Detail::WeightsOf<int>(entries)));
}

/// `count` different entries: none when there are fewer, and all in order when there are just that many.
/// Otherwise the list stops short once only entries without weight are left.
auto PickRandomWeightables(std::ranges::random_access_range auto& entries, int count) {
    std::vector<decltype(Detail::AddressOf(entries[0]))> left, picked;
    for (auto& entry : entries) left.push_back(Detail::AddressOf(entry));
    if (std::ssize(left) <= count) return std::ssize(left) == count ? left : picked;

    while (std::ssize(picked) < count) {
        auto* const entry = PickRandomWeightable(left);
        if (!entry) break;
        picked.push_back(entry);
        left.erase(std::ranges::find(left, entry));
    }
    return picked;
}

int PickRandomWeightableFloatIndex(const std::ranges::random_access_range auto& entries) {
    return PickRandomWeightedFloats(Detail::WeightsOf<float>(entries));
}

auto* PickRandomWeightableFloat(std::ranges::random_access_range auto& entries) {
    return Detail::EntryOrNull(entries, PickRandomWeightableFloatIndex(entries));
}

} // namespace RandomUtils
