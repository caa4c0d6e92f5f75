#pragma once

#include "foundation/json/JsonWriter.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeInfo.h"

namespace Corvantine::JsonText {

struct JsonSerializationException : Exception {
    using Exception::Exception;
};

/// Turns typed values into plain JSON values and back. A typed value is given as its `ValueType` and its
/// address. An empty optional and a null pointer are null, and null means the same as absent.
class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;

    /// Throws `ArgumentNullException` for null.
    virtual JsonValue ToJsonObject(const ValueType& type, const void* obj) = 0;

    /// Replaces `target`. Throws `ArgumentNullException` for null.
    virtual void FromJsonObject(const JsonValue& jsonObject, const ValueType& type, void* target) = 0;

    /// Stores each described field that is not null under its name.
    virtual void PrepareJsonDictionary(JsonObject& dictionary, Instance obj) = 0;

    /// Sets the fields that the dictionary names. Nulls and unknown names are skipped.
    virtual void Populate(Instance obj, const JsonObject& dictionary) = 0;

    /// Writes the text of `ToJsonObject` straight away, with nothing built on the way when the converters
    /// can do that. Throws `ArgumentNullException` for null.
    virtual void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj) {
        writer.Value(ToJsonObject(type, obj));
    }

    /// The members that `PrepareJsonDictionary` adds, into the object that `writer` has open.
    virtual void WriteFields(Json::Serializer& writer, Instance obj) {
        JsonObject dictionary;
        PrepareJsonDictionary(dictionary, obj);
        for (const JsonMember& member : dictionary) {
            writer.Key(member.key);
            writer.Value(member.value);
        }
    }
};

} // namespace Corvantine::JsonText
