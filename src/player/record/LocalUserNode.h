#pragma once

#include <optional>
#include <string>

#include "player/record/ItemNode.h"

/// Who the player is, in the live record and the saved one alike.
struct UserIdentity {
    std::optional<std::string> userId;
    std::optional<std::string> analyticsId;
    std::optional<std::string> gameCenterId;
    std::optional<std::string> googleId;
    std::optional<std::string> appleSignInId;
    std::optional<std::string> friendCode;

    /// Never to be logged or shown.
    std::optional<std::string> secret;
    std::optional<std::string> gameVersion;
};

/// The root of the save file.
struct LocalUserNode : INode, UserIdentity {
    static void Describe(TypeBuilder<LocalUserNode>& type);

    /// Tells a player's record from a file that merely parses, such as "{}".
    static bool IsRecord(const LocalUserNode& node);

    std::optional<std::string> facebookId;

    /// Seconds added to the game's clock.
    float debugTimeOffset = 0;
    NodeArray<ItemNode> items;
};
