#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The members of an enumeration by name, in the order listed.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    template <class E>
    EnumTable(std::string_view names, std::initializer_list<E> values) {
        for (const E value : values) AddNext(names, static_cast<std::int64_t>(value));
    }

    std::span<const Member> members() const { return members_; }
    const Member* Find(std::string_view name) const;
    const Member* Find(std::int64_t value) const;

private:
    void AddNext(std::string_view& names, std::int64_t value);

    std::vector<Member> members_;
};

/// Gives an enumeration's members their names, for content and for text. It stands in the enumeration's
/// namespace, outside any class: `ENUM_NAMES(ViewType, Fixed, Screen, Overlay)`.
#define ENUM_NAMES(Enumeration, ...)                                \
    [[maybe_unused]] inline const EnumTable& NamesOf(Enumeration) { \
        using enum Enumeration;                                     \
        static const EnumTable table(#__VA_ARGS__, {__VA_ARGS__});  \
        return table;                                               \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
};

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const EnumTable::Member* member = NamesOf(value).Find(number);
    return member ? std::string(member->name) : std::to_string(number);
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const EnumTable::Member* member = NamesOf(E{}).Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}
