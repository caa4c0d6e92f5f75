#pragma once

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::JsonText {

/// A vector as an array. An element that is null, or would read as null, is a failure.
class ArrayJsonConverter final : public IJsonConverter {
public:
    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                   IJsonSerializer& serializer) const override;
};

/// A string-keyed map as an object. A value that is null, or would read as null, is a failure.
class DictionaryJsonConverter final : public IJsonConverter {
public:
    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                   IJsonSerializer& serializer) const override;
};

/// Reads into an optional. It never writes, since the serializer unwraps optionals itself.
class NullableJsonConverter final : public IJsonConverter {
public:
    bool CanConvertToJsonObject() const override { return false; }
    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
};

} // namespace Corvantine::JsonText
