#pragma once

#include "foundation/descriptions/Description.h"
#include "player/costs/CostsDescription.h"

class GameManager;

/// A way to play on after a level is lost.
class ContinueDescription : public Description {
public:
    static void Describe(TypeBuilder<ContinueDescription>& type);

    CostsDescription costs;

    virtual void Use(GameManager&) const {}

    /// Asked after every move. True when the continue is over, and has put everything back.
    virtual bool TryComplete(GameManager&) const { return true; }

    void Check() const override { costs.Check(); }

protected:
    ContinueDescription() = default;
};
