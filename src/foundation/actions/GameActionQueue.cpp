/*
 * Keeps the waiting actions in a deque and the running one beside it. Update moves the front
 * action into the running slot and starts it; the action's end event empties the slot, which lets
 * the next one start.
 */
#include "foundation/actions/GameActionQueue.h"

#include <algorithm>

void GameActionQueue::EnqueueGameAction(std::shared_ptr<IGameAction> gameAction) {
    gameActions_.push_back(gameAction);
    GameActionAdded.Raise(*gameAction);
}

void GameActionQueue::EnqueueGameActionAtFront(std::shared_ptr<IGameAction> gameAction) {
    gameActions_.push_front(gameAction);
    GameActionAdded.Raise(*gameAction);
}

void GameActionQueue::Reset() {
    gameActions_.clear();
    // Without the check, a null would replace an action that ended this frame and could release it
    // while its own method is still running.
    if (currentGameAction_) endedGameAction_ = std::move(currentGameAction_);
}

bool GameActionQueue::HasGameAction(const std::function<bool(const IGameAction*)>& isMatching) const {
    return isMatching(currentGameAction_.get()) ||
           std::ranges::any_of(gameActions_, [&](const auto& action) { return isMatching(action.get()); });
}

void GameActionQueue::RemoveGameAction(const IGameAction& gameAction) {
    const auto found =
        std::ranges::find_if(gameActions_, [&](const auto& action) { return action.get() == &gameAction; });
    if (found != gameActions_.end()) gameActions_.erase(found);
}

void GameActionQueue::Update() {
    endedGameAction_.reset();
    // An action may restart the app, which destroys this queue.
    const Ref<GameActionQueue> self = this;
    while (self && !currentGameAction_ && !gameActions_.empty()) {
        // The local copy keeps the action alive through its own Start, even if the queue is
        // destroyed meanwhile.
        const std::shared_ptr<IGameAction> action = currentGameAction_ = gameActions_.front();
        gameActions_.pop_front();
        // Subscribed before the start, because the action may end inside it.
        action->EndEvent.Subscribe(this, &GameActionQueue::OnGameActionEnd);
        action->Start(*serviceLocator_);
    }
}

void GameActionQueue::OnGameActionEnd(IGameAction& gameAction) {
    gameAction.EndEvent.Unsubscribe(this);
    // After a Reset the forgotten action can still raise its end, and must not clear the one that
    // runs by then.
    if (currentGameAction_.get() == &gameAction) endedGameAction_ = std::move(currentGameAction_);
}
