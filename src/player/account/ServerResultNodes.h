#pragma once

#include <string_view>

#include "player/record/LocalUserNode.h"

// The form in which a game server answers, and in which the offline services answer in its place.

namespace ServerErrors {

inline constexpr std::string_view SESSION_MISSING = "SessionMissing";
inline constexpr std::string_view USER_MISSING = "UserMissing";
inline constexpr std::string_view ALREADY_LINKED = "AlreadyLinked";

} // namespace ServerErrors

struct ServerResultNode : INode {
    static void Describe(TypeBuilder<ServerResultNode>& type);

    /// An empty word is no error either.
    bool hasError() const { return error && !error->empty(); }

    /// 0 when the server names none.
    int balanceVersion = 0;
    std::optional<std::string> error;
    std::optional<std::string> errorDetail;
};

struct UserResultNode final : ServerResultNode {
    static void Describe(TypeBuilder<UserResultNode>& type);

    bool isSandbox = false;
    std::int64_t serverTime = 0;

    /// Never to be logged.
    std::optional<std::string> sessionToken;
    std::shared_ptr<LocalUserNode> userNode;
};

struct PlayerProfileItemNode final : ItemNode {
    static void Describe(TypeBuilder<PlayerProfileItemNode>& type);

    std::optional<std::string> name;
    int portraitId = 0;
    int matchCount = 0;
    int matchesSinceSeenPickup = 0;
};

/// Another player.
struct SocialNode final : INode {
    static void Describe(TypeBuilder<SocialNode>& type);

    std::optional<std::string> analyticsId;
    std::shared_ptr<PlayerProfileItemNode> playerProfile;
    std::optional<std::string> userId;
    std::optional<std::string> data;
};

struct SocialsResultNode final : ServerResultNode {
    static void Describe(TypeBuilder<SocialsResultNode>& type);

    NodeArray<SocialNode> socials;
};

struct SwitchAccountResultNode final : ServerResultNode {
    static void Describe(TypeBuilder<SwitchAccountResultNode>& type);

    std::optional<std::string> analyticsId;
    std::optional<std::string> sessionToken;
};

/// The account that a login is linked to.
struct OtherAccountResultNode final : ServerResultNode {
    static void Describe(TypeBuilder<OtherAccountResultNode>& type);

    /// Whether there is one at all.
    bool other = false;
    std::optional<std::string> userId;
    std::optional<std::string> name;
    int coins = 0;
    int cash = 0;
    DateTime updateTime;
};
