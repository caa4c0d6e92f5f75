#pragma once

#include <deque>
#include <memory>

#include "foundation/actions/IGameAction.h"

/// Runs game actions strictly one at a time.
class IGameActionQueue {
public:
    virtual ~IGameActionQueue() = default;

    /// Null when none is running.
    virtual const std::shared_ptr<IGameAction>& currentGameAction() const = 0;

    virtual void EnqueueGameAction(std::shared_ptr<IGameAction> gameAction) = 0;

    /// It runs next; the current action is not interrupted.
    virtual void EnqueueGameActionAtFront(std::shared_ptr<IGameAction> gameAction) = 0;

    /// Running or waiting.
    template <class T>
    bool HasGameAction() const {
        return dynamic_cast<const T*>(currentGameAction().get()) || FindQueuedGameAction<T>();
    }

    /// The first that is waiting; never the running one.
    template <class T>
    std::shared_ptr<T> FindQueuedGameAction() const {
        for (const auto& action : gameActions()) {
            if (auto match = std::dynamic_pointer_cast<T>(action)) return match;
        }
        return nullptr;
    }

    template <class T>
    void MoveQueuedGameActionAtFront() {
        if (std::shared_ptr<IGameAction> action = FindQueuedGameAction<T>()) {
            RemoveGameAction(*action);
            EnqueueGameActionAtFront(std::move(action));
        }
    }

    /// Drops the waiting actions and forgets the running one.
    virtual void Reset() = 0;

private:
    virtual const std::deque<std::shared_ptr<IGameAction>>& gameActions() const = 0;
    virtual void RemoveGameAction(const IGameAction& gameAction) = 0;
};
