#pragma once

#include <memory>

#include "host/core/Describe.h"

namespace Corvantine::Serialization {

/// The base of every saved record: a plain struct whose described fields are the keys of the save file.
/// Nodes are held by `shared_ptr`. A field that may be absent is a `std::optional` or a pointer.
class INode {
public:
    using DescribedRoot = INode;
    static void Describe(TypeBuilder<INode>&) {}

    virtual ~INode() = default;

protected:
    INode() = default;
    INode(const INode&) = default;
    INode& operator=(const INode&) = default;
};

/// A live object that saves itself.
class INodeSerializable {
public:
    virtual ~INodeSerializable() = default;

    virtual std::shared_ptr<INode> ToNode() const = 0;
    virtual void FromNode(const INode& node) = 0;
};

} // namespace Corvantine::Serialization
