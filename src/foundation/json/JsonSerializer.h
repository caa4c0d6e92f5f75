#pragma once

#include "foundation/json/JsonConverterResolver.h"

namespace Corvantine::JsonText {

/// Main thread only. It remembers classes, so it must not outlive the type registry.
class JsonSerializer final : public IJsonSerializer {
public:
    explicit JsonSerializer(std::shared_ptr<IJsonConverterResolver> converterResolver)
        : converterResolver_(std::move(converterResolver)) {}

    JsonValue ToJsonObject(const ValueType& type, const void* obj) override;
    void FromJsonObject(const JsonValue& jsonObject, const ValueType& type, void* target) override;
    void PrepareJsonDictionary(JsonObject& dictionary, Instance obj) override;
    void Populate(Instance obj, const JsonObject& dictionary) override;
    void WriteJson(Json::Serializer& writer, const ValueType& type, const void* obj) override;
    void WriteFields(Json::Serializer& writer, Instance obj) override;

private:
    /// How values of one type are written. Saving happens in mid-play, so this is worked out only once.
    struct Writer {
        /// Null unless the value is wrapped in an optional.
        const OptionalType* optional;
        const ValueType& type;
        const IJsonConverter& converter;
    };

    const Writer& WriterOf(const ValueType& type);

    /// One for each field, in the same order.
    const std::vector<Writer>& FieldWritersOf(const TypeInfo& type);

    JsonValue Write(const Writer& writer, const void* value);
    /// Writes nothing for null.
    void WriteText(Json::Serializer& text, const Writer& writer, const void* value);

    std::shared_ptr<IJsonConverterResolver> converterResolver_;
    std::unordered_map<const ValueType*, Writer> writers_;
    std::unordered_map<const TypeInfo*, std::vector<Writer>> fieldWriters_;
};

} // namespace Corvantine::JsonText
