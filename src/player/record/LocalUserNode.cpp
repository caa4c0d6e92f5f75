/*
 * Registers the fields of the save file's root, those inherited from UserIdentity included, and
 * checks whether a parsed root can serve as a record.
 */
#include "player/record/LocalUserNode.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"

void LocalUserNode::Describe(TypeBuilder<LocalUserNode>& type) {
    type.Field("userId", &LocalUserNode::userId)
        .Field("analyticsId", &LocalUserNode::analyticsId)
        .Field("gameCenterId", &LocalUserNode::gameCenterId)
        .Field("googleId", &LocalUserNode::googleId)
        .Field("facebookId", &LocalUserNode::facebookId)
        .Field("appleSignInId", &LocalUserNode::appleSignInId)
        .Field("friendCode", &LocalUserNode::friendCode)
        .Field("secret", &LocalUserNode::secret)
        .Field("gameVersion", &LocalUserNode::gameVersion)
        .Field("debugTimeOffset", &LocalUserNode::debugTimeOffset)
        .Field("items", &LocalUserNode::items);
}

bool LocalUserNode::IsRecord(const LocalUserNode& node) {
    // An empty array passes, while an absent one or a single null entry fails the whole record.
    return node.items && std::ranges::find(*node.items, nullptr) == node.items->end();
}
