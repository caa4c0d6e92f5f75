/*
 * Declares the manager that asks the user service for a record, preloads what it needs and builds
 * the live user from it.
 */
#pragma once

#include "player/user/IUserManager.h"
#include "player/user/IUserService.h"
#include "player/user/LocalUserFactory.h"
#include "player/user/LocalUserPreloader.h"

/// A record that cannot be made into a live user is set aside, and the player starts afresh.
class UserManager final : public Tracked, public IUserManager {
public:
    // The locator is only stored here; its services are looked up when a user node arrives, so
    // they may be registered after construction.
    UserManager(Ref<ILocalUserFactory> localUserFactory, Ref<IUserService> userService,
                Ref<IValidationService> validationService, IServiceLocator& serviceLocator)
        : localUserFactory_(localUserFactory),
          userService_(userService),
          validationService_(validationService),
          serviceLocator_(&serviceLocator) {}

    void GetOrCreateUser(const std::string& analyticsId, UserCallback onSuccess,
                         ErrorCallback onError) override;
    float GetProgress() const override;

private:
    void OnUserResult(const UserResultNode& result, const UserCallback& onSuccess,
                      const ErrorCallback& onError);
    Task<> Deliver(UserResultNode result, UserCallback onSuccess, ErrorCallback onError);
    Task<std::shared_ptr<LocalUser>> CreateLocalUser(std::shared_ptr<LocalUserNode> userNode);

    Ref<ILocalUserFactory> localUserFactory_;
    Ref<IUserService> userService_;
    Ref<IValidationService> validationService_;
    Ref<IServiceLocator> serviceLocator_;
    // Set when a user node arrives and dropped by CreateLocalUser; while it is null, GetProgress
    // gives 0.
    std::unique_ptr<LocalUserPreloader> localUserPreloader_;
};
