#pragma once

#include "foundation/saves/INode.h"
#include "host/core/ValueTypeOf.h"

namespace Corvantine::Serialization {

/// Turns a tree of nodes into data and back. Data that cannot be read or written is an
/// `InvalidOperationException`.
template <class TData>
class INodeSerializer {
public:
    virtual ~INodeSerializer() = default;

    virtual TData Serialize(const std::shared_ptr<const INode>& node) = 0;

    /// Null when the data names an abstract kind of `TNode`.
    template <std::derived_from<INode> TNode>
    std::shared_ptr<TNode> Deserialize(const TData& serializedData) {
        std::shared_ptr<TNode> node;
        DeserializeInto(serializedData, ValueTypeOf<std::shared_ptr<TNode>>(), &node);
        return node;
    }

private:
    virtual void DeserializeInto(const TData& serializedData, const ValueType& type, void* target) = 0;
};

} // namespace Corvantine::Serialization
