#pragma once

#include "foundation/json/IJsonSerializer.h"

namespace Corvantine::JsonText {

/// Converts one family of types. It is only ever handed a type that its `CanConvert` has accepted.
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;

    virtual bool CanConvertToJsonObject() const { return true; }
    virtual bool CanConvertFromJsonObject() const { return true; }
    virtual bool CanConvert(const ValueType& targetType) const = 0;

    /// Gives null for a null value.
    virtual JsonValue ToJsonObject(const ValueType& type, const void* obj,
                                   IJsonSerializer& serializer) const = 0;

    virtual void FromJsonObject(const ValueType& targetType, void* target, const JsonValue& jsonObject,
                                IJsonSerializer& serializer) const = 0;

    /// The text of `ToJsonObject`'s value, and nothing for null. Saving calls it, so a converter of what a
    /// record holds much of writes the text itself.
    virtual void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj,
                           IJsonSerializer& serializer) const {
        const JsonValue json = ToJsonObject(type, obj, serializer);
        if (!json.isNull()) writer.Value(json);
    }

protected:
    /// `what` names the `T` in the `InvalidCastException` for any other value.
    template <class T>
    static const T& Expect(const JsonValue& jsonObject, const char* what) {
        if (const T* const held = jsonObject.As<T>()) return *held;
        throw InvalidCastException(std::string("The JSON value is not ") + what + ".");
    }
};

} // namespace Corvantine::JsonText
