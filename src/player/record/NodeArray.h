#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "foundation/Names.h"
#include "foundation/helpers/OfType.h"
#include "foundation/saves/INode.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeName.h"

/// An array of nodes in a saved record. Unlike a vector it can be absent, and is then left out of the file.
template <class TNode>
using NodeArray = std::optional<std::vector<std::shared_ptr<TNode>>>;

/// The nodes of the array; none when it is absent.
template <class TNode>
std::span<const std::shared_ptr<TNode>> NodesOf(const NodeArray<TNode>& array) {
    return array ? std::span(*array) : std::span<const std::shared_ptr<TNode>>();
}

template <class TNode>
TNode& AppendNode(NodeArray<TNode>& array, std::shared_ptr<std::type_identity_t<TNode>> node) {
    if (!array) array.emplace();
    return *array->emplace_back(std::move(node));
}

template <class TNode>
TNode* FindNodeById(const NodeArray<TNode>& array, int id) {
    return FirstOfType<TNode>(NodesOf(array), [id](const TNode& node) { return node.id == id; });
}

template <class TNode>
TNode& FindOrAddNodeById(NodeArray<TNode>& array, int id) {
    if (TNode* const found = FindNodeById(array, id)) return *found;
    TNode& added = AppendNode(array, std::make_shared<TNode>());
    added.id = id;
    return added;
}

/// The node as the kind that its reader expects. Any other kind means that the record is broken.
template <class TKind>
const TKind& NodeAs(const INode& node) {
    if (const auto* const kind = dynamic_cast<const TKind*>(&node)) return *kind;
    throw InvalidOperationException("The record has a " + ShortNameOf(typeid(node)) + " where a " +
                                    ShortNameOf(typeid(TKind)) + " belongs.");
}
