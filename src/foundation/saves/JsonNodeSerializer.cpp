/*
 * Converts between a node tree and JSON text, leaving the work on each type to a set of converters
 * behind a `JsonSerializer`. Saving streams straight into a text writer, while loading first
 * parses the whole text into a value and then fills the caller's target from it. Failures inside
 * the converters surface as `InvalidOperationException` with the original exception attached.
 */
#include "foundation/saves/JsonNodeSerializer.h"

#include "foundation/json/Json.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/converters/ContainerConverters.h"
#include "foundation/json/converters/ScalarConverters.h"
#include "foundation/json/converters/TypeJsonConverter.h"
#include "foundation/saves/NodeJsonConverter.h"

namespace Corvantine::Serialization::Json {

std::shared_ptr<JsonNodeSerializer> JsonNodeSerializer::CreateStandard(const std::string& moduleName) {
    using namespace JsonText;
    // `NodeJsonConverter` hands a node's kind and fields back to the serializer, so this set has
    // to cover the types of the fields as well as the nodes themselves.
    auto resolver = std::make_shared<JsonConverterResolver>(JsonConverterResolver::Converters{
        std::make_shared<ArrayJsonConverter>(),
        std::make_shared<EnumJsonConverter>(),
        std::make_shared<DateTimeJsonConverter>(),
        std::make_shared<NullableJsonConverter>(),
        std::make_shared<DictionaryJsonConverter>(),
        std::make_shared<NodeJsonConverter>(),
        std::make_shared<TypeJsonConverter>(moduleName),
    });
    return std::make_shared<JsonNodeSerializer>(std::make_shared<JsonSerializer>(std::move(resolver)));
}

std::string JsonNodeSerializer::Serialize(const std::shared_ptr<const INode>& node) {
    // Checked outside the `try`, so a null node reaches the caller as `ArgumentNullException` and
    // is not wrapped.
    if (!node) throw ArgumentNullException("node");
    try {
        // Straight to text: a tree of values on the way would cost more than the text itself.
        JsonText::Json::Serializer writer;
        // The static type passed is the base `INode`, whatever the node really is; the node
        // converter looks up the actual kind and writes it beside the fields, which lets loading
        // rebuild the same class.
        jsonSerializer_->WriteJson(writer, ValueTypeOf<std::shared_ptr<const INode>>(), &node);
        return writer.TakeText();
    } catch (...) {
        throw InvalidOperationException("An exception occured while serializing a node.",
                                        std::current_exception());
    }
}

void JsonNodeSerializer::DeserializeInto(const std::string& text, const ValueType& type, void* target) {
    const JsonText::JsonValue json = JsonText::Json::Deserialize(text);
    // The text "null" parses well but holds no node. It is refused here, so it does not turn into
    // a null result.
    if (json.isNull()) throw InvalidOperationException("Json data could not be deserialized.");
    try {
        jsonSerializer_->FromJsonObject(json, type, target);
    } catch (...) {
        throw InvalidOperationException("An exception occured while deserializing a node.",
                                        std::current_exception());
    }
}

} // namespace Corvantine::Serialization::Json
