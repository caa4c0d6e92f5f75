/*
 * Searches an enumeration's members in the order listed, so of two names for one value, the first
 * is found.
 */
#include "host/core/Enum.h"

#include <algorithm>

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::int64_t value) const {
    const auto found = std::ranges::find(members_, value, &Member::value);
    return found == members_.end() ? nullptr : &*found;
}

// Takes one name off the front: "Fixed, Screen" yields "Fixed" and leaves ", Screen", whose
// separators the next call skips.
void EnumTable::AddNext(std::string_view& names, std::int64_t value) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    members_.push_back({name, value});
}
