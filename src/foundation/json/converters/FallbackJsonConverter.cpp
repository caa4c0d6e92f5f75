/*
 * Reads and writes plain values, and throws for a type it does not know. It accepts every type in
 * `CanConvert`, so where converters are tried in turn it has to come after the more specific ones.
 * Writing compares the C++ type with a few exact types and then tries `IntegerType` for the
 * remaining whole numbers. Reading picks a helper by the target's type; `ToInteger` and `ToBool`
 * fall back on `ToReal` for JSON that is not in their own form, and text becomes a number in
 * `ParseNumber`.
 */
#include "foundation/json/converters/FallbackJsonConverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/json/Json.h"
#include "foundation/json/converters/Integers.h"

namespace Corvantine::JsonText {
namespace {

// No message here quotes the value, which may be a secret.

[[noreturn]] void ThrowCannotBecome(const ValueType& type) {
    throw InvalidCastException("The JSON value cannot become a '" + ShortNameOf(type.cppType()) + "'.");
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For blank text the search finds nothing and returns the largest `size_t`, so `min` cuts it
    // down to the whole length and the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // " 42\n" is "42\n" by now; its last other character is at 1, so two characters stay. For
    // empty text the search result plus one wraps to 0, which gives an empty text again.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

template <class Number>
Number ParseNumber(std::string_view text, const ValueType& type) {
    text = Trimmed(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused; otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) ThrowDoesNotFit(type);
    // The whole text must be used up: "12abc" parses as 12 but stops early, so it fails. Empty
    // text fails through the error code.
    if (error != std::errc() || end != text.data() + text.size())
        throw FormatException("The text is not a number.");
    return number;
}

template <class Real>
Real ToReal(const JsonValue& json, const ValueType& type) {
    // A bool counts as arithmetic, so true becomes 1. What is neither arithmetic nor a string
    // reaches the throw.
    const auto number = json.Visit([&]<class Held>(const Held& held) -> Real {
        if constexpr (std::is_arithmetic_v<Held>) return static_cast<Real>(held);
        if constexpr (std::is_same_v<Held, std::string>) return ParseNumber<Real>(held, type);
        ThrowCannotBecome(type);
    });
    // `from_chars` accepts "inf" and "nan", and a double such as 1e300 turns infinite when
    // narrowed to a float. Both are stopped here.
    if (!std::isfinite(number)) ThrowDoesNotFit(type);
    return number;
}

/// A fraction is rounded, halves to the even number.
std::int64_t ToInteger(const JsonValue& json, const ValueType& type) {
    // Taken directly because a double is exact only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992.
    if (const auto* const number = json.As<std::int64_t>()) return *number;
    // Text is parsed as a whole number, so "2.5" fails here, while the JSON number 2.5 is rounded
    // to 2 below.
    if (const auto* const text = json.As<std::string>()) return ParseNumber<std::int64_t>(*text, type);
    const double whole = std::nearbyint(ToReal<double>(json, type));
    // The cast is undefined outside the range, so this must come first. -2^63 is the smallest
    // 64-bit integer and passes; 2^63 is one past the largest, hence the `>=`.
    if (whole < -0x1p63 || whole >= 0x1p63) ThrowDoesNotFit(type);
    return static_cast<std::int64_t>(whole);
}

bool ToBool(const JsonValue& json, const ValueType& type) {
    const auto* const text = json.As<std::string>();
    if (!text) return ToReal<double>(json, type) != 0;
    const auto spells = [&](std::string_view word) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so " TRUE " matches
        // "true". The words passed in must be in small letters.
        return std::ranges::equal(Trimmed(*text), word, {}, [](char c) { return c | 0x20; });
    };
    // Text has to be one of the two words: "1" fails, although the number 1 reads as true.
    if (!spells("true") && !spells("false")) throw FormatException("The text is neither true nor false.");
    return spells("true");
}

std::string ToText(const JsonValue& json, const ValueType& type) {
    if (const auto* const text = json.As<std::string>()) return *text;
    // Capitalised, unlike JSON's own true and false. `ToBool` ignores case, so the text still
    // reads back as a bool.
    if (const auto* const truth = json.As<bool>()) return *truth ? "True" : "False";
    if (json.As<JsonArray>() || json.As<JsonObject>()) ThrowCannotBecome(type);
    return Json::Serialize(json);
}

/// The value when it is a `T`. Types are told apart by address, as in the registry, to keep saving quick.
template <class T>
const T* ValueIf(const std::type_info& type, const void* obj) {
    // This relies on the program having a single `type_info` object for each type.
    return &type == &typeid(T) ? static_cast<const T*>(obj) : nullptr;
}

} // namespace

bool FallbackJsonConverter::CanConvert(const ValueType&) const {
    return true;
}

JsonValue FallbackJsonConverter::ToJsonObject(const ValueType& type, const void* obj,
                                              IJsonSerializer&) const {
    const std::type_info& cppType = type.cppType();
    if (const auto* const number = ValueIf<int>(cppType, obj)) return *number;
    if (const auto* const truth = ValueIf<bool>(cppType, obj)) return *truth;
    if (const auto* const text = ValueIf<std::string>(cppType, obj)) return *text;
    if (const auto* const number = ValueIf<float>(cppType, obj)) return *number;
    if (const auto* const number = ValueIf<double>(cppType, obj)) return *number;
    if (const auto* const json = ValueIf<JsonValue>(cppType, obj)) return *json;
    if (const auto* const integer = type.As<IntegerType>()) return IntegerToJson(*integer, obj);
    throw JsonSerializationException("No converter writes a '" + ShortNameOf(cppType) + "'.");
}

void FallbackJsonConverter::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                                      IJsonSerializer&) const {
    const std::type_info& cppType = type.cppType();
    if (const auto* const number = ValueIf<int>(cppType, obj)) return writer.Integer(*number);
    if (const auto* const truth = ValueIf<bool>(cppType, obj)) return writer.Bool(*truth);
    if (const auto* const text = ValueIf<std::string>(cppType, obj)) return writer.String(*text);
    if (const auto* const number = ValueIf<float>(cppType, obj)) return writer.Real(*number);
    if (const auto* const number = ValueIf<double>(cppType, obj)) return writer.Real(*number);
    if (const auto* const json = ValueIf<JsonValue>(cppType, obj)) {
        // A null leaves the writer untouched instead of writing "null", as the date and type
        // converters also do, so a caller must allow for nothing having been written.
        if (!json->isNull()) writer.Value(*json);
        return;
    }
    if (const auto* const integer = type.As<IntegerType>()) return WriteInteger(writer, *integer, obj);
    throw JsonSerializationException("No converter writes a '" + ShortNameOf(cppType) + "'.");
}

void FallbackJsonConverter::FromJsonObject(const ValueType& targetType, void* target,
                                           const JsonValue& jsonObject, IJsonSerializer&) const {
    if (const auto* const integer = targetType.As<IntegerType>()) {
        // `ToInteger` checks only the 64-bit range; the target's own, narrower range is enforced
        // by `SetInteger`.
        SetInteger(*integer, target, ToInteger(jsonObject, targetType));
    } else if (targetType.Is<bool>()) {
        *static_cast<bool*>(target) = ToBool(jsonObject, targetType);
    } else if (targetType.Is<std::string>()) {
        *static_cast<std::string*>(target) = ToText(jsonObject, targetType);
    } else if (targetType.Is<float>()) {
        *static_cast<float*>(target) = ToReal<float>(jsonObject, targetType);
    } else if (targetType.Is<double>()) {
        *static_cast<double*>(target) = ToReal<double>(jsonObject, targetType);
    } else if (targetType.Is<JsonValue>()) {
        *static_cast<JsonValue*>(target) = jsonObject;
    } else {
        ThrowCannotBecome(targetType);
    }
}

} // namespace Corvantine::JsonText
