#pragma once

#include "foundation/Names.h"
#include "foundation/actions/IGameAction.h"

/// A tutorial's place in the game action queue. It holds the queue until it is told to end.
class TutorialGameAction final : public IGameAction {
public:
    Event<> StartEvent;

    void Start(IServiceLocator&) override { StartEvent.Raise(); }
    void End() { EndEvent.Raise(*this); }
};
