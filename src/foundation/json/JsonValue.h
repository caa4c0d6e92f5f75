#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/core/Describe.h"
#include "host/core/Enum.h"

namespace Corvantine::JsonText {

class JsonValue;
struct JsonMember;

using JsonArray = std::vector<JsonValue>;

/// Values by name, in the order in which the names were first set.
class JsonObject {
public:
    JsonObject() noexcept;
    JsonObject(std::initializer_list<JsonMember> members);
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(JsonObject other) noexcept;
    ~JsonObject();

    /// Null when there is no such key.
    const JsonValue* Find(std::string_view key) const;

    /// The value under that key; a new key goes last and holds null. Adding a key spoils earlier references.
    JsonValue& operator[](std::string_view key);

    void Reserve(std::size_t count);

    std::size_t size() const;
    const JsonMember* begin() const;
    const JsonMember* end() const;

    /// The order of the keys counts.
    bool operator==(const JsonObject& other) const;

private:
    /// A tree, because a file could pick keys that all share one hash.
    using Index = std::map<std::string, std::size_t, std::less<>>;

    /// `size()` when there is no such key.
    std::size_t PositionOf(std::string_view key) const;

    std::vector<JsonMember> members_;

    /// Only for an object that is too large to search from end to end.
    std::unique_ptr<Index> index_;
};

/// Null, a bool, a number, a UTF-8 string, an array or an object. Reading gives numbers as `std::int64_t` or
/// `double`. A `float` stays one, as it is written with fewer digits.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(std::same_as<bool> auto truth) : value_(truth) {}
    JsonValue(float number) : value_(number) {}
    JsonValue(double number) : value_(number) {}
    JsonValue(char character) : value_(std::string(1, character)) {}
    JsonValue(const char* text) : value_(std::string(text)) {}
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    JsonValue(std::string text) : value_(std::move(text)) {}
    JsonValue(JsonArray array) : value_(std::move(array)) {}
    JsonValue(JsonObject object) : value_(std::move(object)) {}

    /// Only what is too large for `std::int64_t` is held as `std::uint64_t`.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) JsonValue(Integer number)
        : value_(static_cast<std::int64_t>(number)) {
        if (!std::in_range<std::int64_t>(number)) value_ = static_cast<std::uint64_t>(number);
    }

    /// The member's name.
    JsonValue(NamedEnum auto member) : value_(EnumName(member)) {}

    bool isNull() const { return As<std::nullptr_t>() != nullptr; }

    /// Null when the value is of another type; nothing is converted.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value_);
    }

    /// Replaces the value by an empty or zero `T`, to be filled in place.
    template <class T>
    T& Become() {
        return value_.emplace<T>();
    }

    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), value_);
    }

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, float, double, std::string, JsonArray,
                 JsonObject>
        value_;
};

struct JsonMember {
    std::string key;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

inline JsonObject::JsonObject() noexcept = default;
inline JsonObject::JsonObject(JsonObject&& other) noexcept = default;

inline std::size_t JsonObject::size() const {
    return members_.size();
}

inline const JsonMember* JsonObject::begin() const {
    return members_.data();
}

inline const JsonMember* JsonObject::end() const {
    return begin() + size();
}

/// Lets a node have a field that takes whatever the text holds. Content cannot set one.
void ReadValue(JsonValue& value, const DataNode& data, ReadContext& context);

} // namespace Corvantine::JsonText
