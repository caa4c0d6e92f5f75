/*
 * Converts a pointer to a node to and from a JSON object that carries the node's kind next to its
 * fields. Writing takes the kind from the actual object, not from the declared pointer type, and
 * reading uses it to choose which class to create. Kinds and field values go back through the
 * serializer, so nested nodes come through here again.
 */
#include "foundation/saves/NodeJsonConverter.h"

#include "foundation/json/converters/TypeJsonConverter.h"
#include "foundation/saves/INode.h"
#include "host/core/ValueTypeOf.h"

namespace Corvantine::Serialization::Json {
namespace {

using JsonText::IJsonSerializer;
using JsonText::JsonObject;
using JsonText::JsonValue;
using JsonText::TypeValue;

constexpr std::string_view KindKey = "_t";

const TypeInfo& ReadKind(const JsonObject& dictionary, const TypeInfo& declared,
                         IJsonSerializer& serializer) {
    const JsonValue* const name = dictionary.Find(KindKey);
    // An object without a kind is read as the declared class, so a field declared as a pointer to
    // one concrete class loads even when its data names none.
    if (!name) return declared;
    TypeValue kind;
    serializer.FromJsonObject(*name, ValueTypeOf<TypeValue>(), &kind);
    // The name comes from a file and may be that of any class, so this comes before anything is made.
    if (!kind.type->IsA(declared))
        throw InvalidCastException(kind.type->name() + " is no kind of " + declared.name() + ".");
    return *kind.type;
}

} // namespace

bool NodeJsonConverter::CanConvert(const ValueType& targetType) const {
    const PointerType* const pointer = targetType.As<PointerType>();
    // Looks at the class the pointer is declared with, so a pointer to `INode` itself or to any
    // class derived from it is accepted, and a node held by value is not.
    return pointer && pointer->declared().IsA(TypeRegistry::Get().Require<INode>());
}

JsonValue NodeJsonConverter::ToJsonObject(const ValueType& type, const void* obj,
                                          IJsonSerializer& serializer) const {
    // Stays a JSON null when the pointer is null; only a real node turns it into an object.
    JsonValue json;
    if (const Instance node = static_cast<const PointerType&>(type).Get(obj)) {
        auto& dictionary = json.Become<JsonObject>();
        // One entry more than the fields, for the kind: a node with 4 fields reserves 5.
        dictionary.Reserve(1 + node.type->fields().size());
        const TypeValue kind{node.type};
        dictionary[KindKey] = serializer.ToJsonObject(ValueTypeOf<TypeValue>(), &kind);
        serializer.PrepareJsonDictionary(dictionary, node);
    }
    return json;
}

void NodeJsonConverter::WriteJson(JsonText::Json::Serializer& writer, const ValueType& type, const void* obj,
                                  IJsonSerializer& serializer) const {
    const Instance node = static_cast<const PointerType&>(type).Get(obj);
    if (!node) return;
    // A field of that name would take the place of the kind in the dictionary; only that path gets it right.
    if (node.type->FindField(KindKey)) return writer.Value(ToJsonObject(type, obj, serializer));
    // Gives the same object as `ToJsonObject` without building it in memory: first the kind, then
    // the fields. A change to one of the two paths has to be made in the other.
    writer.BeginObject();
    writer.Key(KindKey);
    const TypeValue kind{node.type};
    serializer.WriteJson(writer, ValueTypeOf<TypeValue>(), &kind);
    serializer.WriteFields(writer, node);
    writer.EndObject();
}

void NodeJsonConverter::FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                                       IJsonSerializer& serializer) const {
    const auto& pointer = static_cast<const PointerType&>(targetType);
    const auto& dictionary = Expect<JsonObject>(jsonObject, "an object");
    const TypeInfo& kind = ReadKind(dictionary, pointer.declared(), serializer);
    // Tested before `Emplace`, since an abstract class has no instance to make; the target becomes
    // null and the fields in the data are not read.
    if (!kind.isCreatable()) return pointer.Reset(target);

    const Instance node = pointer.Emplace(target, kind);
    // Has to come between creation and `Populate`. A field whose initialiser says 5 but which the
    // object lacks ends up as 0, while one that is present is filled in afterwards.
    for (const FieldInfo& field : kind.fields()) field.type->Reset(field.In(node.object));
    serializer.Populate(node, dictionary);
}

} // namespace Corvantine::Serialization::Json
