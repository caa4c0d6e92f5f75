/*
 * Linear searches by predicate or by three-way comparer, in which the smallest element is found as
 * the largest under a reversed comparison.
 */
#pragma once

#include <algorithm>
#include <array>
#include <ranges>

#include "foundation/helpers/Comparison.h"

/// Searches over any sequence. Each gives the first index that qualifies, or -1.
namespace EnumerableExtensions {

template <class T>
std::array<T, 1> AsEnumerable(T value) {
    return {std::move(value)};
}

int IndexOf(std::ranges::input_range auto&& source, auto predicate) {
    int index = 0;
    for (auto&& element : source) {
        if (predicate(element)) return index;
        ++index;
    }
    return -1;
}

template <class Comparer = ValueTypeComparer<>>
int MaxIndex(std::ranges::forward_range auto&& source, Comparer comparer = {}) {
    // Without this, an empty source would give a distance of 0, which reads as a real index.
    if (std::ranges::empty(source)) return -1;
    const auto isLess = [&](const auto& a, const auto& b) { return comparer(a, b) < 0; };
    return static_cast<int>(
        std::ranges::distance(std::ranges::begin(source), std::ranges::max_element(source, isLess)));
}

template <class Comparer = ValueTypeComparer<>>
int MinIndex(std::ranges::forward_range auto&& source, Comparer comparer = {}) {
    // Swapped arguments rank smaller elements higher, and the first of equals still wins: {3, 1,
    // 1} gives 1.
    return MaxIndex(source, [&](const auto& a, const auto& b) { return comparer(b, a); });
}

} // namespace EnumerableExtensions
