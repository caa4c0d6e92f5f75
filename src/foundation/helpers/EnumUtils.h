/*
 * Turns numbers and names into enum values through the enum's name table, or lists those values.
 */
#pragma once

#include <algorithm>

#include "host/core/Enum.h"

namespace EnumUtils {

template <NamedEnum T>
T Parse(int value, T defaultValue) {
    // The table is asked before the cast, so a number without a name gives the default.
    return NamesOf(defaultValue).Find(value) ? static_cast<T>(value) : defaultValue;
}

/// Case counts.
template <NamedEnum T>
T Parse(std::string_view name, T defaultValue) {
    return EnumFromName<T>(name).value_or(defaultValue);
}

/// In ascending order.
template <NamedEnum T>
std::vector<T> Values() {
    std::vector<T> values;
    for (const EnumTable::Member& member : NamesOf(T{}).members())
        values.push_back(static_cast<T>(member.value));
    // Sorts by underlying number, whatever the table's order.
    std::ranges::sort(values);
    return values;
}

} // namespace EnumUtils
