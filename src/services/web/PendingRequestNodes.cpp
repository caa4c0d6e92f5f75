/*
 * Registers the fields of both stored records with the type builder, each under its member's own
 * name, the request list included.
 */
#include "services/web/PendingRequestNodes.h"

#include "host/core/TypeBuilder.h"

void PendingRequestNode::Describe(TypeBuilder<PendingRequestNode>& type) {
    type.Field("type", &PendingRequestNode::type).Field("data", &PendingRequestNode::data);
}

void PendingRequestsNode::Describe(TypeBuilder<PendingRequestsNode>& type) {
    type.Field("startRequestId", &PendingRequestsNode::startRequestId)
        .Field("pendingRequests", &PendingRequestsNode::pendingRequests);
}
