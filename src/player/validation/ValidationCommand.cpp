/*
 * Runs a command in a fixed order: the derived class checks and changes the live record, then
 * changes the saved one, then the validation service is asked to save, then success is reported. A
 * refusal in the first step ends the run before the saved record or the service is touched.
 * `AssignServices` must come first, since `Run` and the accessors dereference what it stores.
 */
#include "player/validation/ValidationCommand.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/account/AccountManager.h"
#include "player/user/OfflineUserService.h"
#include "player/validation/IValidationService.h"

void ValidationCommand::AssignServices(IServiceLocator& serviceLocator) {
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
    validationService_ = serviceLocator.GetService<IValidationService>();
    accountManager_ = serviceLocator.GetService<AccountManager>();
    // Looked up by interface, then narrowed: the saved record and the uid pool are reached through
    // the offline service.
    offlineUserService_ = serviceLocator.GetService<IUserService>().As<OfflineUserService>();
}

void ValidationCommand::Run(const Callback& successCallback, const Callback& failCallback, bool forceFlush) {
    if (!TryChangeModel()) {
        if (failCallback) failCallback();
        return;
    }
    OfflineValidation();
    forceFlush ? validationService_->ForceFlush() : validationService_->Flush();
    if (successCallback) successCallback();
}

LocalUser& ValidationCommand::localUser() const {
    return *accountManager_->localUser();
}

LocalUserNode& ValidationCommand::localUserNode() const {
    return *offlineUserService_->localUserNode();
}

IdPoolInt32& ValidationCommand::uidPool() const {
    return offlineUserService_->uidPool();
}

void ValidationCommand::OnlineValidation() {
    throw NotImplementedException("Commands are validated offline only.");
}
