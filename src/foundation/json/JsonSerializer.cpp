/*
 * Converts typed values through the converters that the resolver picks, into value trees or
 * straight into text. Both ways of writing unwrap an optional first. A null then makes the methods
 * for a single value throw, while those for fields leave the field out. Converters are handed this
 * serializer, so that nested values can come back through it.
 */
#include "foundation/json/JsonSerializer.h"

namespace Corvantine::JsonText {

JsonValue JsonSerializer::ToJsonObject(const ValueType& type, const void* obj) {
    JsonValue json = obj ? Write(WriterOf(type), obj) : JsonValue();
    // Covers both a null address or empty optional and a converter that gave null itself.
    if (json.isNull()) throw ArgumentNullException("obj");
    return json;
}

void JsonSerializer::FromJsonObject(const JsonValue& jsonObject, const ValueType& type, void* target) {
    if (jsonObject.isNull()) throw ArgumentNullException("jsonObject");
    converterResolver_->ResolveFromJsonObject(type).FromJsonObject(type, target, jsonObject, *this);
}

void JsonSerializer::PrepareJsonDictionary(JsonObject& dictionary, Instance obj) {
    if (!obj) throw ArgumentNullException("obj");
    // Runs in step with the fields. Converting a field may lead back here, but the iterator holds:
    // map elements do not move, and this type's list is already complete.
    auto writer = FieldWritersOf(*obj.type).begin();
    for (const FieldInfo& field : obj.type->fields()) {
        JsonValue json = Write(*writer++, field.In(obj.object));
        if (!json.isNull()) dictionary[field.name] = std::move(json);
    }
}

void JsonSerializer::Populate(Instance obj, const JsonObject& dictionary) {
    if (!obj) throw ArgumentNullException("obj");
    for (const auto& [key, value] : dictionary) {
        const FieldInfo* const field = obj.type->FindField(key);
        if (field && !value.isNull()) FromJsonObject(value, *field->type, field->In(obj.object));
    }
}

void JsonSerializer::WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj) {
    if (!obj) throw ArgumentNullException("obj");
    const Json::Serializer::Mark before = writer.mark();
    WriteText(writer, WriterOf(type), obj);
    // Null writes nothing, so an unchanged length is how it shows.
    if (writer.mark().size == before.size) throw ArgumentNullException("obj");
}

void JsonSerializer::WriteFields(Json::Serializer& writer, Instance obj) {
    if (!obj) throw ArgumentNullException("obj");
    auto fieldWriter = FieldWritersOf(*obj.type).begin();
    for (const FieldInfo& field : obj.type->fields()) {
        // A field that turns out null takes its key back with it.
        const Json::Serializer::Mark before = writer.mark();
        writer.Key(field.name);
        const std::size_t afterKey = writer.mark().size;
        WriteText(writer, *fieldWriter++, field.In(obj.object));
        // After `{"a":1`, a null `b` has added `,"b":`. Both the text and the comma state go back,
        // so the next field gets its comma.
        if (writer.mark().size == afterKey) writer.Rewind(before);
    }
}

const JsonSerializer::Writer& JsonSerializer::WriterOf(const ValueType& type) {
    if (const auto known = writers_.find(&type); known != writers_.end()) return known->second;
    const OptionalType* const optional = type.As<OptionalType>();
    const ValueType& held = optional ? optional->element() : type;
    // The converter is chosen for the held type, so it never has to deal with this optional.
    const Writer writer{optional, held, converterResolver_->ResolveToJsonObject(held)};
    return writers_.emplace(&type, writer).first->second;
}

const std::vector<JsonSerializer::Writer>& JsonSerializer::FieldWritersOf(const TypeInfo& type) {
    std::vector<Writer>& writers = fieldWriters_[&type];
    // Begins at the first field without a writer. If resolving one throws, a later call goes on
    // from there.
    for (const FieldInfo& field : type.fields().subspan(writers.size())) {
        writers.push_back(WriterOf(*field.type));
    }
    return writers;
}

JsonValue JsonSerializer::Write(const Writer& writer, const void* value) {
    if (writer.optional) value = writer.optional->Get(value);
    return value ? writer.converter.ToJsonObject(writer.type, value, *this) : JsonValue();
}

void JsonSerializer::WriteText(Json::Serializer& text, const Writer& writer, const void* value) {
    if (writer.optional) value = writer.optional->Get(value);
    if (value) writer.converter.WriteJson(text, writer.type, value, *this);
}

} // namespace Corvantine::JsonText
