#pragma once

#include "foundation/Names.h"
#include "foundation/actions/IGameAction.h"
#include "player/account/LoginNodes.h"
#include "player/account/ServerResultNodes.h"

/// A choice about the account that is the player's to make. The game has no screen for one, so it ends as it
/// starts, and the account stays as it is.
class AccountGameAction : public IGameAction {
public:
    const bool hidePrevMenu = true;
    const LoginPtr loginNode;
    const OtherAccountResultNode accountNode;
    const std::string playerName;

    AccountGameAction(LoginPtr loginNode, OtherAccountResultNode accountNode, std::string playerName)
        : loginNode(std::move(loginNode)),
          accountNode(std::move(accountNode)),
          playerName(std::move(playerName)) {}

    void Start(IServiceLocator&) override { End(); }

protected:
    void End() { EndEvent.Raise(*this); }
};

/// The login belongs to another account, to which the player could switch.
class SwitchAccountGameAction final : public AccountGameAction {
    using AccountGameAction::AccountGameAction;
};

/// This account is linked to somebody else on that platform, so the player could start a new game.
class NewGameMenuGameAction final : public AccountGameAction {
    using AccountGameAction::AccountGameAction;
};
