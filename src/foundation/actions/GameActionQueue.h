#pragma once

#include <functional>

#include "foundation/actions/IGameActionQueue.h"

class GameActionQueue final : public Tracked, public IGameActionQueue {
public:
    explicit GameActionQueue(Corvantine::IServiceLocator& serviceLocator)
        : serviceLocator_(&serviceLocator) {}

    Event<IGameAction&> GameActionAdded;

    const std::shared_ptr<IGameAction>& currentGameAction() const override { return currentGameAction_; }
    void EnqueueGameAction(std::shared_ptr<IGameAction> gameAction) override;
    void EnqueueGameActionAtFront(std::shared_ptr<IGameAction> gameAction) override;
    void Reset() override;

    using IGameActionQueue::HasGameAction;

    /// Asks about the running action (null when there is none) and then about each waiting one.
    bool HasGameAction(const std::function<bool(const IGameAction*)>& isMatching) const;

    /// Takes a waiting action out, without any event.
    void RemoveGameAction(const IGameAction& gameAction) override;

    /// Once a frame: starts actions until one is left running.
    void Update();

private:
    const std::deque<std::shared_ptr<IGameAction>>& gameActions() const override { return gameActions_; }
    void OnGameActionEnd(IGameAction& gameAction);

    Ref<Corvantine::IServiceLocator> serviceLocator_;
    std::deque<std::shared_ptr<IGameAction>> gameActions_;
    std::shared_ptr<IGameAction> currentGameAction_;

    /// An action raises its end from its own methods, so it is kept until the next frame.
    std::shared_ptr<IGameAction> endedGameAction_;
};
