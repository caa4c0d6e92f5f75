#pragma once

#include "host/core/Enum.h"

enum class ComparisonType {
    EqualTo,
    NotEqualTo,
    GreaterThan,
    GreaterThanOrEqualTo,
    LessThan,
    LessThanOrEqualTo
};
ENUM_NAMES(ComparisonType, EqualTo, NotEqualTo, GreaterThan, GreaterThanOrEqualTo, LessThan,
           LessThanOrEqualTo)

/// Compares by the type's own ordering. Like every comparer that the helpers take, it answers below, at or
/// above 0 for "less", "equal" and "greater".
template <class T = void>
struct ValueTypeComparer {
    int operator()(const T& a, const T& b) const { return a < b ? -1 : b < a ? 1 : 0; }
};

template <>
struct ValueTypeComparer<void> {
    template <class T>
    int operator()(const T& a, const T& b) const {
        return ValueTypeComparer<T>()(a, b);
    }
};

namespace ComparisonUtils {

template <class T>
bool Compare(const T& a, const T& b, ComparisonType comparisonType) {
    const int order = ValueTypeComparer<T>()(a, b);
    switch (comparisonType) {
        case ComparisonType::EqualTo: return order == 0;
        case ComparisonType::NotEqualTo: return order != 0;
        case ComparisonType::GreaterThan: return order > 0;
        case ComparisonType::GreaterThanOrEqualTo: return order >= 0;
        case ComparisonType::LessThan: return order < 0;
        case ComparisonType::LessThanOrEqualTo: return order <= 0;
    }
    return false;
}

} // namespace ComparisonUtils
