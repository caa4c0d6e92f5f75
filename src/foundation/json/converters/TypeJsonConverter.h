#pragma once

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::JsonText {

/// A registered class, as a value.
struct TypeValue {
    const TypeInfo* type = nullptr;
};

/// Content cannot set one.
void ReadValue(TypeValue& value, const DataNode& data, ReadContext& context);

/// A class as its full name and its module: "ItemNode, Glimmerwharfs", with the namespaces in front, dotted,
/// for a class inside one. Reading also takes a bare name. The game is one module, so it ignores the module,
/// and a save outlives a change of that name.
class TypeJsonConverter final : public IJsonConverter {
public:
    explicit TypeJsonConverter(const std::string& defaultAssembly) : qualification_(", " + defaultAssembly) {}

    bool CanConvert(const ValueType& targetType) const override;
    JsonValue ToJsonObject(const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const override;
    void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                        IJsonSerializer& serializer) const override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                   IJsonSerializer& serializer) const override;

private:
    std::string qualification_;
};

} // namespace Corvantine::JsonText
