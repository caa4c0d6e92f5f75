/*
 * Writes a reference to a registered class as its name plus a fixed suffix, and reads it back by
 * looking the name up in the `TypeRegistry`. Only the part before the first comma counts when
 * reading, so the suffix can change without breaking stored text.
 */
#include "foundation/json/converters/TypeJsonConverter.h"

#include "foundation/json/Json.h"
#include "host/core/DataNode.h"
#include "host/core/TypeRegistry.h"

namespace Corvantine::JsonText {
namespace {

// Keeps a very long name from filling the error message.
constexpr std::size_t LongestNameInLog = 100;

} // namespace

void ReadValue(TypeValue&, const DataNode& data, ReadContext&) {
    data.Fail("a type cannot be written in content as a value");
}

bool TypeJsonConverter::CanConvert(const ValueType& targetType) const {
    return targetType.Is<TypeValue>();
}

JsonValue TypeJsonConverter::ToJsonObject(const ValueType&, const void* obj, IJsonSerializer&) const {
    const TypeInfo* const type = static_cast<const TypeValue*>(obj)->type;
    if (!type) return nullptr;
    std::string name;
    name.reserve(type->fullName().size() + qualification_.size());
    name.append(type->fullName()).append(qualification_);
    return name;
}

void TypeJsonConverter::WriteJson(Json::Serializer& writer, const ValueType&, const void* obj,
                                  IJsonSerializer&) const {
    // The writer joins the two parts into one string, giving the text that `ToJsonObject` builds.
    // Without a type, nothing is written.
    if (const TypeInfo* const type = static_cast<const TypeValue*>(obj)->type)
        writer.String(type->fullName(), qualification_);
}

void TypeJsonConverter::FromJsonObject(const ValueType&, void* target, const JsonValue& jsonObject,
                                       IJsonSerializer&) const {
    const std::string_view name = Expect<std::string>(jsonObject, "a type's name");
    // "ItemNode, Glimmerwharfs" is cut at 8 to "ItemNode". Without a comma `find` returns `npos`,
    // and `substr` then keeps the whole name.
    const TypeInfo* const type = TypeRegistry::Get().Find(name.substr(0, name.find(',')));
    if (!type) {
        // Serialising the name puts it in quotes and escapes its control characters.
        throw JsonSerializationException("No type is named " +
                                         Json::Serialize(name.substr(0, LongestNameInLog)) + ".");
    }
    static_cast<TypeValue*>(target)->type = type;
}

} // namespace Corvantine::JsonText
