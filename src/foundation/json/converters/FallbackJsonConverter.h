#pragma once

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::JsonText {

/// Bools, numbers, strings and `JsonValue`s. Reading converts freely among the first three, but never to a
/// number that does not fit. Any other type is a failure.
class FallbackJsonConverter final : public IJsonConverter {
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
