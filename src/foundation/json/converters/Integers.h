/*
 * Carries whole numbers and enumerations of any width between memory and JSON by way of a signed
 * 64-bit number, throwing when one does not fit its target.
 */
#pragma once

#include "foundation/json/JsonWriter.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeName.h"
#include "host/core/ValueType.h"

// What enumerations and plain whole numbers share.
namespace Corvantine::JsonText {

[[noreturn]] inline void ThrowDoesNotFit(const ValueType& type) {
    throw OverflowException("The number does not fit in '" + ShortNameOf(type.cppType()) + "'.");
}

inline JsonValue IntegerToJson(const IntegerType& type, const void* value) {
    const std::int64_t number = type.Get(value);
    // A large unsigned value arrives negative: 18446744073709551615 comes as -1, and the cast
    // restores it. A signed type keeps its minus.
    return number >= 0 || type.isSigned() ? JsonValue(number) : JsonValue(static_cast<std::uint64_t>(number));
}

inline void WriteInteger(Json::Serializer& writer, const IntegerType& type, const void* value) {
    const std::int64_t number = type.Get(value);
    // Must choose as `IntegerToJson` does, or the two ways of writing would differ.
    if (number >= 0 || type.isSigned()) {
        writer.Integer(number);
    } else {
        writer.Unsigned(static_cast<std::uint64_t>(number));
    }
}

inline void SetInteger(const IntegerType& type, void* target, std::int64_t number) {
    if (!type.TrySet(target, number)) ThrowDoesNotFit(type);
}

} // namespace Corvantine::JsonText
