/*
 * Hands out negative ids from a falling counter, skipping those in the used set.
 */
#include "player/items/UniqueIdCreator.h"

#include <unordered_set>

#include "host/core/HostLocal.h"

namespace UniqueIdCreator {

namespace {

struct State {
    int nextId = -1;
    std::unordered_set<int> usedIds;
};
constinit HostLocal<State> state;

} // namespace

// If -1 is already registered, the loop steps on, -2 is returned and -3 is next.
int GetNextNegativeId() {
    while (!state->usedIds.insert(state->nextId).second) --state->nextId;
    return state->nextId--;
}

void RegisterExistingId(int id) {
    state->usedIds.insert(id);
}

void UnregisterId(int id) {
    state->usedIds.erase(id);
}

void Reset() {
    *state = State();
}

} // namespace UniqueIdCreator
