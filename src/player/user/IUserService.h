#pragma once

#include <functional>
#include <span>

#include "host/core/Task.h"
#include "player/account/ServerResultNodes.h"

/// A question whose answer has not come yet.
class IRequest {
public:
    virtual ~IRequest() = default;

    // After either, the callback is not called.
    virtual bool Cancel() = 0;
    virtual void RemoveCallback() = 0;
};

/// Where the saved record, and word of other players, comes from.
class IUserService {
public:
    using UserCallback = std::function<void(const UserResultNode&)>;
    using SocialsCallback = std::function<void(const SocialsResultNode&)>;

    virtual ~IUserService() = default;

    virtual void GetOrCreateUser(const std::string& analyticsId, UserCallback callback) = 0;
    virtual std::unique_ptr<IRequest> GetSocials(std::span<const std::string> userIds,
                                                 SocialsCallback callback) = 0;
    virtual void FindSocialByFriendCode(const std::string& friendCode, SocialsCallback callback) = 0;
};

class IOfflineUserService {
public:
    virtual ~IOfflineUserService() = default;

    /// Null until one has been loaded or made.
    virtual const std::shared_ptr<LocalUserNode>& localUserNode() const = 0;

    /// Replaces the record with a new player's, and saves that.
    virtual Task<> ResetUser() = 0;

    /// The same, for a record that could not be used: its files are first kept under other names, and if that
    /// fails they are left alone.
    virtual Task<> ReplaceUnusableUser() = 0;
};
