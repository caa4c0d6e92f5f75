#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/helpers/EnumerableExtensions.h"
#include "host/core/Exceptions.h"
#include "host/core/Random.h"

/// Operations on lists that can be indexed. Where several elements qualify, the first is taken; an index of
/// -1 means none. Comparers are three-way, as `ValueTypeComparer` is.
namespace IListExtension {

/// Swaps each element with any other, not only with one before it, so the orders are not all equally likely.
/// The levels are balanced on these odds; `RandomUtils::ShuffleList` is the fair shuffle.
template <std::ranges::random_access_range List>
List& Shuffle(List& list) {
    using Limits = std::numeric_limits<int>;
    RandomGenerator generator(
        static_cast<std::uint64_t>(Random::Get().RangeInt(Limits::min(), Limits::max())));
    const auto first = std::ranges::begin(list);
    const int count = static_cast<int>(std::ranges::size(list));
    for (int i = count - 1; i >= 0; --i)
        std::ranges::iter_swap(first + generator.RangeInt(0, count), first + i);
    return list;
}

/// Throws `ArgumentOutOfRangeException` for an empty list.
template <class List>
std::ranges::range_value_t<List> SelectRandomElement(const List& list) {
    if (std::ranges::empty(list))
        throw ArgumentOutOfRangeException("An empty list has no element to select.");
    return list[Random::Get().RangeInt(0, static_cast<int>(std::ranges::size(list)))];
}

/// The item's index in a sorted list, or else the bitwise complement of where it would go.
template <class List, class Comparer = ValueTypeComparer<>>
int BinarySearch(const List& list, const std::ranges::range_value_t<List>& item, Comparer comparer = {}) {
    const auto found =
        std::ranges::partition_point(list, [&](const auto& each) { return comparer(each, item) < 0; });
    const int index = static_cast<int>(found - std::ranges::begin(list));
    return found != std::ranges::end(list) && comparer(*found, item) == 0 ? index : ~index;
}

template <class List, class Comparer = ValueTypeComparer<>>
int GetInsertionIndexForSortedList(const List& list, const std::ranges::range_value_t<List>& item,
                                   Comparer comparer = {}) {
    const int index = BinarySearch(list, item, comparer);
    return index < 0 ? ~index : index;
}

template <class List, class Equality = std::equal_to<>>
int FindIndex(const List& list, const std::ranges::range_value_t<List>& item,
              Equality equalityComparer = {}) {
    return EnumerableExtensions::IndexOf(list,
                                         [&](const auto& each) { return equalityComparer(each, item); });
}

void RemoveFirst(auto& list, auto predicate) {
    if (const auto found = std::ranges::find_if(list, predicate); found != list.end()) list.erase(found);
}

namespace Detail {

/// The selector runs once for each element, since it may be costly or draw a random number.
template <class List, class Selector>
auto KeysOf(const List& list, Selector& selector) {
    std::vector<
        std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const List>>>>
        keys;
    keys.reserve(std::ranges::size(list));
    for (const auto& element : list) keys.push_back(std::invoke(selector, element));
    return keys;
}

struct ReversedOrder {
    int operator()(const auto& a, const auto& b) const { return ValueTypeComparer<>()(b, a); }
};

} // namespace Detail

template <class Comparer = ValueTypeComparer<>>
int FindMaxIndex(const auto& list, auto selector, Comparer comparison = {}) {
    return EnumerableExtensions::MaxIndex(Detail::KeysOf(list, selector), comparison);
}

/// A default value (null) for an empty list.
template <class List, class Comparer = ValueTypeComparer<>>
std::ranges::range_value_t<List> FindMax(const List& list, auto selector, Comparer comparison = {}) {
    const int index = FindMaxIndex(list, selector, comparison);
    return index < 0 ? std::ranges::range_value_t<List>{} : list[index];
}

/// All the elements with the largest key, in order; no value for an empty list.
template <class List, class Comparer = ValueTypeComparer<>>
std::optional<std::vector<std::ranges::range_value_t<List>>> FindMaxes(const List& list, auto selector,
                                                                       Comparer comparison = {}) {
    const auto keys = Detail::KeysOf(list, selector);
    const int best = EnumerableExtensions::MaxIndex(keys, comparison);
    if (best < 0) return std::nullopt;
    std::vector<std::ranges::range_value_t<List>> maxes;
    for (std::size_t i = best; i < keys.size(); ++i) {
        if (comparison(keys[i], keys[best]) == 0) maxes.push_back(list[i]);
    }
    return maxes;
}

int FindMinIndex(const auto& list, auto selector) {
    return FindMaxIndex(list, selector, Detail::ReversedOrder());
}

auto FindMin(const auto& list, auto selector) {
    return FindMax(list, selector, Detail::ReversedOrder());
}

auto FindMins(const auto& list, auto selector) {
    return FindMaxes(list, selector, Detail::ReversedOrder());
}

} // namespace IListExtension
