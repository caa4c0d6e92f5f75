#pragma once

#include "host/core/Enum.h"
#include "host/ui/controls/Dropdown.h"

namespace UIHelpers {

/// Does not raise the drop-down's change event.
inline void SetupDropdownOptions(Dropdown& dropdown, int currentValue, std::vector<std::string> options) {
    dropdown.SetOptions(std::move(options));
    dropdown.SetValueSilently(currentValue);
}

/// For an enumeration whose members count up from 0.
template <NamedEnum E>
void SetupDropdownOptions(Dropdown& dropdown, E currentValue) {
    std::vector<std::string> names;
    for (const EnumTable::Member& member : NamesOf(currentValue).members()) names.emplace_back(member.name);
    SetupDropdownOptions(dropdown, static_cast<int>(currentValue), std::move(names));
}

} // namespace UIHelpers
