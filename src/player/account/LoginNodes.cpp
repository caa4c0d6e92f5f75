/*
 * Registers the fields of the two login nodes by name. The platform is not among them, since each
 * node type answers socialPlatform() with a constant of its own.
 */
#include "player/account/LoginNodes.h"

#include "host/core/TypeBuilder.h"

void GooglePlayLoginNode::Describe(TypeBuilder<GooglePlayLoginNode>& type) {
    type.Field("authCode", &GooglePlayLoginNode::authCode).Field("googleId", &GooglePlayLoginNode::googleId);
}

void GameCenterLoginNode::Describe(TypeBuilder<GameCenterLoginNode>& type) {
    type.Field("appleId", &GameCenterLoginNode::appleId)
        .Field("publicKeyUrl", &GameCenterLoginNode::publicKeyUrl)
        .Field("salt", &GameCenterLoginNode::salt)
        .Field("signature", &GameCenterLoginNode::signature)
        .Field("timestamp", &GameCenterLoginNode::timestamp);
}
