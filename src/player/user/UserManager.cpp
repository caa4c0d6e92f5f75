/*
 * Turns the user service's answer into a live user and hands it to the caller. OnUserResult sorts
 * out failures and starts a preloader; when that is done, Deliver awaits CreateLocalUser and calls
 * one of the two callbacks.
 */
#include "player/user/UserManager.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/routines/ICoroutineManager.h"
#include "host/core/Log.h"
#include "shell/settings/Prefs.h"

void UserManager::GetOrCreateUser(const std::string& analyticsId, UserCallback onSuccess,
                                  ErrorCallback onError) {
    userService_->GetOrCreateUser(analyticsId,
                                  [self = Ref(this), onSuccess, onError](const UserResultNode& result) {
                                      if (self) self->OnUserResult(result, onSuccess, onError);
                                  });
}

float UserManager::GetProgress() const {
    return localUserPreloader_ ? localUserPreloader_->GetProgress() : 0;
}

void UserManager::OnUserResult(const UserResultNode& result, const UserCallback& onSuccess,
                               const ErrorCallback& onError) {
    // An empty error equals neither code, so `*result.error` holds a value inside this branch.
    if (result.error == ServerErrors::SESSION_MISSING || result.error == ServerErrors::USER_MISSING) {
        Prefs::TryDeleteSessionToken();
        return onError(*result.error);
    }
    if (!result.userNode) return onError(LoadError);

    localUserPreloader_ = std::make_unique<LocalUserPreloader>(
        *result.userNode, *serviceLocator_->GetService<ICoroutineManager>(),
        serviceLocator_->GetService<IDescriptionDatabase>());
    const auto deliver = [this, result, onSuccess, onError] { Deliver(result, onSuccess, onError); };
    // A preloader that is done already may not raise its event again, so its result is delivered
    // at once.
    if (localUserPreloader_->IsDone()) return deliver();
    localUserPreloader_->PreloadCompleteEvent.Subscribe(this, deliver);
}

Task<> UserManager::Deliver(UserResultNode result, UserCallback onSuccess, ErrorCallback onError) {
    std::shared_ptr<LocalUser> user;
    try {
        const auto creation = CreateLocalUser(result.userNode);
        user = co_await creation;
    } catch (...) {
        Log::Failure("UserManager", std::current_exception());
    }
    // Called outside the try, so that an exception from onSuccess is not taken for a failed load
    // and answered with onError as well.
    user ? onSuccess(result.isSandbox, user) : onError(LoadError);
}

Task<std::shared_ptr<LocalUser>> UserManager::CreateLocalUser(std::shared_ptr<LocalUserNode> userNode) {
    localUserPreloader_.reset();
    try {
        co_return localUserFactory_->CreateUser(*userNode, validationService_);
    } catch (const std::exception& error) {
        Log::Warning("[UserManager] The saved record cannot be used: {}", error.what());
    }
    // Stands after the handler because C++ allows no co_await inside a catch block. An exception
    // from here on reaches the catch in Deliver, which leads to LoadError.
    const Ref<IOfflineUserService> offlineUserService = userService_.As<IOfflineUserService>();
    const Task<> reset = offlineUserService->ReplaceUnusableUser();
    co_await reset;
    co_return localUserFactory_->CreateUser(*offlineUserService->localUserNode(), validationService_);
}
