#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Texture;

/// A player as a social platform shows them.
struct GameUser {
    /// Empty, never absent, for a player the platform has not named yet.
    std::string uid;
    std::string name;

    /// Null when there is no picture.
    std::shared_ptr<Texture> profileImage;
    std::string profileImageUrl;
    bool isAppUser = false;
};

/// Something that another player sent.
struct Gift {
    std::string id;
    GameUser sender;
    int itemId = 0;
};

/// The signed-in player, with the friends that the platform knows of.
class LocalGameUser : public GameUser {
public:
    static constexpr int MAX_PLAYING_FRIEND_COUNT = 100;
    static constexpr int MAX_NONPLAYING_FRIEND_COUNT = 400;

    LocalGameUser() { isAppUser = true; }

    /// The first friend with that id, or null.
    GameUser* GetFriend(const std::string& id);

    /// Appends the friend unless its kind is full: 100 who play this game, 400 who do not. The managers fill
    /// `friends` themselves, and are not held to these.
    void TryToAddFriend(GameUser gameUser);

    std::vector<GameUser> friends;

    /// Absent until an inbox is loaded, which nothing does yet.
    std::optional<std::vector<Gift>> gifts;

    int playingFriendCount = 0;
    int nonplayingFriendCount = 0;
};
