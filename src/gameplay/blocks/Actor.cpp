/*
 * Ties an actor to its game manager; `Init` must run before `gameManager()` is used.
 */
#include "gameplay/blocks/Actor.h"

#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"

void Actor::Describe(TypeBuilder<Actor>&) {}

void Actor::Init(GameManager& gameManager) {
    gameManager_ = &gameManager;
    gameManager.RegisterActor(*this);
}
