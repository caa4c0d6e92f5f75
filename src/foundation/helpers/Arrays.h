#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "host/core/Describe.h"

/// A list that content can hold as one record.
template <class T>
struct ArrayWrapper {
    static void Describe(TypeBuilder<ArrayWrapper>& type) { type.Field("elements", &ArrayWrapper::elements); }

    std::vector<T> elements;
};

namespace ArrayExtensions {

/// A copy with the element at its end.
template <class T>
[[nodiscard]] std::vector<T> AddElement(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

template <std::ranges::range Array>
Array& Populate(Array& array, const std::ranges::range_value_t<Array>& value) {
    std::ranges::fill(array, value);
    return array;
}

} // namespace ArrayExtensions

namespace ArrayUtils {

/// An absent array becomes one of just that element.
template <class T>
void AddElement(std::optional<std::vector<T>>& array, std::type_identity_t<T> element) {
    if (!array) array.emplace();
    array->push_back(std::move(element));
}

} // namespace ArrayUtils
