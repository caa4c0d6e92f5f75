#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class GameManager;

/// Something that lives on the board without being a block.
class Actor : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<Actor>& type);

    /// Registers with the game manager.
    void Init(GameManager& gameManager);

    void AssignServices(IServiceLocator&) override {}
    virtual void TurnStarted() {}
    virtual void LevelComplete() {}

protected:
    GameManager& gameManager() const { return *gameManager_; }

private:
    Ref<GameManager> gameManager_;
};
