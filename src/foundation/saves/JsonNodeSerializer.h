#pragma once

#include "foundation/json/IJsonSerializer.h"
#include "foundation/saves/INodeSerializer.h"

namespace Corvantine::Serialization::Json {

class JsonNodeSerializer final : public INodeSerializer<std::string>, public Tracked {
public:
    explicit JsonNodeSerializer(std::shared_ptr<JsonText::IJsonSerializer> jsonSerializer)
        : jsonSerializer_(std::move(jsonSerializer)) {}

    /// The serializer of the save format: all seven converters, in their order. `moduleName` ends each "_t".
    static std::shared_ptr<JsonNodeSerializer> CreateStandard(const std::string& moduleName);

    std::string Serialize(const std::shared_ptr<const INode>& node) override;

private:
    void DeserializeInto(const std::string& text, const ValueType& type, void* target) override;

    std::shared_ptr<JsonText::IJsonSerializer> jsonSerializer_;
};

} // namespace Corvantine::Serialization::Json
