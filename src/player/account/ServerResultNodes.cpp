/*
 * Registers by name the fields of the server's answers and of the nodes inside them. The answers
 * name ServerResultNode as their base, so the balance version and the error fields are listed in
 * one place. A member that is not registered here is unknown to the type builder, so a new one
 * needs its line here as well.
 */
#include "player/account/ServerResultNodes.h"

#include "host/core/TypeBuilder.h"

void ServerResultNode::Describe(TypeBuilder<ServerResultNode>& type) {
    // hasError() is worked out from error and so has no field of its own.
    type.Field("balanceVersion", &ServerResultNode::balanceVersion)
        .Field("error", &ServerResultNode::error)
        .Field("errorDetail", &ServerResultNode::errorDetail);
}

void UserResultNode::Describe(TypeBuilder<UserResultNode>& type) {
    type.Base<ServerResultNode>()
        .Field("isSandbox", &UserResultNode::isSandbox)
        .Field("serverTime", &UserResultNode::serverTime)
        .Field("sessionToken", &UserResultNode::sessionToken)
        .Field("userNode", &UserResultNode::userNode);
}

void PlayerProfileItemNode::Describe(TypeBuilder<PlayerProfileItemNode>& type) {
    // This is an item in a record and not an answer, hence the other base.
    type.Base<ItemNode>()
        .Field("name", &PlayerProfileItemNode::name)
        .Field("portraitId", &PlayerProfileItemNode::portraitId)
        .Field("matchCount", &PlayerProfileItemNode::matchCount)
        .Field("matchesSinceSeenPickup", &PlayerProfileItemNode::matchesSinceSeenPickup);
}

void SocialNode::Describe(TypeBuilder<SocialNode>& type) {
    // It has no base: a player in a list carries no error, only the list's answer does.
    type.Field("analyticsId", &SocialNode::analyticsId)
        .Field("playerProfile", &SocialNode::playerProfile)
        .Field("userId", &SocialNode::userId)
        .Field("data", &SocialNode::data);
}

void SocialsResultNode::Describe(TypeBuilder<SocialsResultNode>& type) {
    type.Base<ServerResultNode>().Field("socials", &SocialsResultNode::socials);
}

void SwitchAccountResultNode::Describe(TypeBuilder<SwitchAccountResultNode>& type) {
    type.Base<ServerResultNode>()
        .Field("analyticsId", &SwitchAccountResultNode::analyticsId)
        .Field("sessionToken", &SwitchAccountResultNode::sessionToken);
}

void OtherAccountResultNode::Describe(TypeBuilder<OtherAccountResultNode>& type) {
    // The fields after other describe an account only when other is true; otherwise they keep
    // their defaults.
    type.Base<ServerResultNode>()
        .Field("other", &OtherAccountResultNode::other)
        .Field("userId", &OtherAccountResultNode::userId)
        .Field("name", &OtherAccountResultNode::name)
        .Field("coins", &OtherAccountResultNode::coins)
        .Field("cash", &OtherAccountResultNode::cash)
        .Field("updateTime", &OtherAccountResultNode::updateTime);
}
