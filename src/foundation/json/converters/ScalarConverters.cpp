/*
 * Stores enumerations as whole numbers and dates as tick counts. The enumeration converter hands
 * the work to the helpers shared with plain integers, while the date converter handles a plain and
 * an optional date in the same methods by first resolving the pointer to the date itself. Both
 * rely on `CanConvert` having accepted the type, as they cast without a check.
 */
#include "foundation/json/converters/ScalarConverters.h"

#include <optional>

#include "foundation/json/converters/Integers.h"
#include "foundation/time/DateTime.h"

namespace Corvantine::JsonText {

bool EnumJsonConverter::CanConvert(const ValueType& targetType) const {
    const IntegerType* const integer = targetType.As<IntegerType>();
    return integer && integer->isEnum();
}

JsonValue EnumJsonConverter::ToJsonObject(const ValueType& type, const void* obj, IJsonSerializer&) const {
    return IntegerToJson(static_cast<const IntegerType&>(type), obj);
}

void EnumJsonConverter::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                                  IJsonSerializer&) const {
    WriteInteger(writer, static_cast<const IntegerType&>(type), obj);
}

void EnumJsonConverter::FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                                       IJsonSerializer&) const {
    // This does not go through the fallback converter's `ToInteger`, so nothing is parsed or
    // rounded on the way.
    SetInteger(static_cast<const IntegerType&>(targetType), target,
               Expect<std::int64_t>(jsonObject, "a whole number"));
}

bool DateTimeJsonConverter::CanConvert(const ValueType& targetType) const {
    // `NullableJsonConverter` accepts the optional date too, but this converter is the one that
    // reads null as an empty optional.
    return targetType.Is<DateTime>() || targetType.Is<std::optional<DateTime>>();
}

JsonValue DateTimeJsonConverter::ToJsonObject(const ValueType& type, const void* obj,
                                              IJsonSerializer&) const {
    // From here on `obj` points to the date itself, or is null for an empty optional.
    if (const OptionalType* const optional = type.As<OptionalType>()) obj = optional->Get(obj);
    return obj ? JsonValue(static_cast<const DateTime*>(obj)->ticks()) : JsonValue();
}

void DateTimeJsonConverter::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                                      IJsonSerializer&) const {
    if (const OptionalType* const optional = type.As<OptionalType>()) obj = optional->Get(obj);
    // An empty optional writes nothing, where `ToJsonObject` returns a null value.
    if (obj) writer.Integer(static_cast<const DateTime*>(obj)->ticks());
}

void DateTimeJsonConverter::FromJsonObject(const ValueType& targetType, void* target,
                                           const JsonValue& jsonObject, IJsonSerializer&) const {
    const OptionalType* const optional = targetType.As<OptionalType>();
    // Null has to be handled before a whole number is demanded below.
    if (jsonObject.isNull()) {
        if (!optional) throw JsonSerializationException("Cannot convert 'null' to type 'DateTime'.");
        return optional->Reset(target);
    }
    const std::int64_t ticks = Expect<std::int64_t>(jsonObject, "a whole number");
    // Checked before `Emplace`, so a number out of range leaves the target as it was. Both 0 and
    // `MaxTicks` are accepted.
    if (ticks < 0 || ticks > DateTime::MaxTicks) ThrowDoesNotFit(targetType);
    *static_cast<DateTime*>(optional ? optional->Emplace(target) : target) = DateTime(ticks);
}

} // namespace Corvantine::JsonText
