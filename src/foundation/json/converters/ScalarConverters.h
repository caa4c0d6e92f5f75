#pragma once

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::JsonText {

/// An enumeration as its number. A number that names no member still reads.
class EnumJsonConverter final : public IJsonConverter {
public:
    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                   IJsonSerializer& serializer) const override;
};

/// A date, or an optional one, as its ticks. The kind is not kept.
class DateTimeJsonConverter final : public IJsonConverter {
public:
    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                   IJsonSerializer& serializer) const override;
};

} // namespace Corvantine::JsonText
