#pragma once

#include "host/core/Lifetime.h"
#include "player/account/IAccountService.h"

/// Answers at once and by itself: no login belongs to another account, and every link and switch succeeds.
class OfflineAccountService : public Tracked, public IAccountService {
public:
    void FindAppleLinkedAccount(const GameCenterLoginNode&, FindCallback callback) override;
    void FindGoogleLinkedAccount(const GooglePlayLoginNode&, FindCallback callback) override;
    void LinkAccountGoogle(const GooglePlayLoginNode&, LinkCallback callback) override;
    void LinkAccountApple(const GameCenterLoginNode&, LinkCallback callback) override;
    void SwitchAccountGoogle(const GooglePlayLoginNode&, SwitchCallback callback) override;
    void SwitchAccountApple(const GameCenterLoginNode&, SwitchCallback callback) override;
    void StoreAccountAuthGoogle(const GooglePlayLoginNode&) override {}
    void StoreAccountAuthApple(const GameCenterLoginNode&) override {}
    void SwitchAccount(const SwitchAccountResultNode& switchAccountResultNode) override;

    /// It has none.
    void ClearSettings() {}
};
