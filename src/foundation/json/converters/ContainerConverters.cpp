/*
 * Turns lists and string-keyed maps into JSON and back, and reads optionals. The converters reach
 * a container only through its `ListType`, `MapType` or `OptionalType`, so one class serves every
 * element type. Elements go back through the serializer that was passed in, which is how
 * containers nest. Writing either builds a `JsonValue` or streams to a writer, and both walk the
 * container in the same way. `CanConvert` must have accepted a type before the other methods see
 * it, since they downcast without a check.
 */
#include "foundation/json/converters/ContainerConverters.h"

namespace Corvantine::JsonText {
namespace {

/// A null element could never be written back, and would trip up every loop over its container.
void ReadElement(const JsonValue& json, const ValueType& type, void* element, IJsonSerializer& serializer) {
    // The element is read in place, in the slot its container has just made. Whether a pointer was
    // filled is known only after that, so the check comes second. Elements that are not pointers
    // skip it.
    serializer.FromJsonObject(json, type, element);
    if (const auto* const pointer = type.As<PointerType>(); pointer && !pointer->Get(element))
        throw JsonSerializationException("An element is of an abstract type.");
}

} // namespace

bool ArrayJsonConverter::CanConvert(const ValueType& targetType) const {
    return targetType.As<ListType>() != nullptr;
}

JsonValue ArrayJsonConverter::ToJsonObject(const ValueType& type, const void* obj,
                                           IJsonSerializer& serializer) const {
    const auto& list = static_cast<const ListType&>(type);
    const ValueType& elementType = list.element();
    const std::size_t size = list.Size(obj);
    JsonArray array;
    array.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        array.push_back(serializer.ToJsonObject(elementType, list.At(obj, i)));
    return array;
}

void ArrayJsonConverter::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                                   IJsonSerializer& serializer) const {
    const auto& list = static_cast<const ListType&>(type);
    const ValueType& elementType = list.element();
    const std::size_t size = list.Size(obj);
    // The writer places the commas: opening clears its flag and each value sets it, so 1 and 2
    // come out as [1,2] with no separator written here.
    writer.BeginArray();
    for (std::size_t i = 0; i < size; ++i) serializer.WriteJson(writer, elementType, list.At(obj, i));
    writer.EndArray();
}

void ArrayJsonConverter::FromJsonObject(const ValueType& targetType, void* target,
                                        const JsonValue& jsonObject, IJsonSerializer& serializer) const {
    const auto& list = static_cast<const ListType&>(targetType);
    const auto& array = Expect<JsonArray>(jsonObject, "an array");
    // The JSON's kind is checked before this, so a value that is not an array does not cost the
    // target its old contents.
    list.Reset(target);
    // `Append` runs first, as an argument, and its slot is filled before the next one is made. No
    // slot pointer is held across an `Append`, so the list may move its storage as it grows.
    for (const JsonValue& item : array) ReadElement(item, list.element(), list.Append(target), serializer);
}

bool DictionaryJsonConverter::CanConvert(const ValueType& targetType) const {
    return targetType.As<MapType>() != nullptr;
}

JsonValue DictionaryJsonConverter::ToJsonObject(const ValueType& type, const void* obj,
                                                IJsonSerializer& serializer) const {
    const auto& map = static_cast<const MapType&>(type);
    JsonObject dictionary;
    map.ForEach(obj, [&](const std::string& key, const void* element) {
        dictionary[key] = serializer.ToJsonObject(map.element(), element);
    });
    return dictionary;
}

void DictionaryJsonConverter::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                                        IJsonSerializer& serializer) const {
    const auto& map = static_cast<const MapType&>(type);
    writer.BeginObject();
    map.ForEach(obj, [&](const std::string& key, const void* element) {
        // The writer gives the next value to this key, so the two calls must stay together and in
        // this order.
        writer.Key(key);
        serializer.WriteJson(writer, map.element(), element);
    });
    writer.EndObject();
}

void DictionaryJsonConverter::FromJsonObject(const ValueType& targetType, void* target,
                                             const JsonValue& jsonObject, IJsonSerializer& serializer) const {
    const auto& map = static_cast<const MapType&>(targetType);
    const auto& dictionary = Expect<JsonObject>(jsonObject, "an object");
    map.Reset(target);
    // As with lists, the entry is inserted under its key first and then read in place.
    for (const auto& [key, value] : dictionary)
        ReadElement(value, map.element(), map.Insert(target, key), serializer);
}

bool NullableJsonConverter::CanConvert(const ValueType& targetType) const {
    return targetType.As<OptionalType>() != nullptr;
}

// Reached only by a caller that ignores `CanConvertToJsonObject`, which is false for this
// converter.
JsonValue NullableJsonConverter::ToJsonObject(const ValueType&, const void*, IJsonSerializer&) const {
    throw NotImplementedException("An optional is written by the converter of its value.");
}

void NullableJsonConverter::FromJsonObject(const ValueType& targetType, void* target,
                                           const JsonValue& jsonObject, IJsonSerializer& serializer) const {
    const auto& optional = static_cast<const OptionalType&>(targetType);
    // `Emplace` makes the inner value before the read fills it. A JSON null is not turned into an
    // empty optional here: it is passed on like any other value.
    serializer.FromJsonObject(jsonObject, optional.element(), optional.Emplace(target));
}

} // namespace Corvantine::JsonText
