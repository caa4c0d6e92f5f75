/*
 * Looks friends up by a linear search on their uid, and counts added ones by kind, each against
 * its own limit.
 */
#include "services/signin/GameUser.h"

#include <algorithm>

// The pointer leads into the vector, so adding a friend later can leave it dangling.
GameUser* LocalGameUser::GetFriend(const std::string& id) {
    const auto found = std::ranges::find(friends, id, &GameUser::uid);
    return found == friends.end() ? nullptr : &*found;
}

void LocalGameUser::TryToAddFriend(GameUser gameUser) {
    int& count = gameUser.isAppUser ? playingFriendCount : nonplayingFriendCount;
    if (count >= (gameUser.isAppUser ? MAX_PLAYING_FRIEND_COUNT : MAX_NONPLAYING_FRIEND_COUNT)) return;
    friends.push_back(std::move(gameUser));
    ++count;
}
