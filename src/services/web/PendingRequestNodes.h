#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/record/NodeArray.h"

/// A request that waited in the queue when the app went to the background.
struct PendingRequestNode final : INode {
    static void Describe(TypeBuilder<PendingRequestNode>& type);

    /// The request's class, without namespaces.
    std::optional<std::string> type;

    /// The request's own text: its parameters, function and web service.
    std::optional<std::string> data;
};

/// The stored part of the request queue, kept in a preference across pauses and restarts.
struct PendingRequestsNode final : INode {
    static void Describe(TypeBuilder<PendingRequestsNode>& type);

    /// The queue's request id at the time.
    std::uint32_t startRequestId = 0;
    NodeArray<PendingRequestNode> pendingRequests;
};
