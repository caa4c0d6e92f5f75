#pragma once

#include <memory>

#include "foundation/services/IServiceLocator.h"
#include "host/core/Event.h"

/// A step of the game's flow that needs the screen to itself: a scene load, a tutorial, rewards flying in.
class IGameAction : public Tracked, public std::enable_shared_from_this<IGameAction> {
public:
    /// The action raises this once when it is done, perhaps from inside `Start`. Until then no other runs.
    Event<IGameAction&> EndEvent;

    virtual void Start(Corvantine::IServiceLocator& serviceLocator) = 0;
};
