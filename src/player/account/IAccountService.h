#pragma once

#include <functional>

#include "player/account/LoginNodes.h"
#include "player/account/ServerResultNodes.h"

/// The road to whoever knows which account a login belongs to. A callback may be empty.
class IAccountService {
public:
    using FindCallback = std::function<void(const OtherAccountResultNode&)>;
    using LinkCallback = std::function<void(bool success, const std::string& error)>;
    using SwitchCallback = std::function<void(const SwitchAccountResultNode&)>;

    virtual ~IAccountService() = default;

    virtual void FindAppleLinkedAccount(const GameCenterLoginNode& loginNode, FindCallback callback) = 0;
    virtual void FindGoogleLinkedAccount(const GooglePlayLoginNode& loginNode, FindCallback callback) = 0;
    virtual void LinkAccountGoogle(const GooglePlayLoginNode& loginNode, LinkCallback callback) = 0;
    virtual void LinkAccountApple(const GameCenterLoginNode& loginNode, LinkCallback callback) = 0;
    virtual void SwitchAccountGoogle(const GooglePlayLoginNode& loginNode, SwitchCallback callback) = 0;
    virtual void SwitchAccountApple(const GameCenterLoginNode& loginNode, SwitchCallback callback) = 0;
    virtual void StoreAccountAuthGoogle(const GooglePlayLoginNode& loginNode) = 0;
    virtual void StoreAccountAuthApple(const GameCenterLoginNode& loginNode) = 0;

    /// Makes this device use the account of that answer from its next start.
    virtual void SwitchAccount(const SwitchAccountResultNode& switchAccountResultNode) = 0;
};
