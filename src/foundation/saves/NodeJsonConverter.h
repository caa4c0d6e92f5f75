#pragma once

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::Serialization::Json {

/// A pointer to a node as an object of its fields, with its kind under "_t".
///
/// Reading makes only kinds of the declared class, and gives null for an abstract one. A field that the
/// object lacks is zero, empty or null, whatever its initialiser says.
class NodeJsonConverter final : public JsonText::IJsonConverter {
public:
    bool CanConvert(const ValueType& targetType) const override;
    JsonText::JsonValue ToJsonObject(const ValueType& type, const void* obj,
                                     JsonText::IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonText::JsonValue& jsonObject,
                        JsonText::IJsonSerializer& serializer) const override;
    void WriteJson(JsonText::Json::Serializer& writer, const ValueType& type, const void* obj,
                   JsonText::IJsonSerializer& serializer) const override;
};

} // namespace Corvantine::Serialization::Json
