/*
 * Builds a live user on the description database and the given validation service, then fills it
 * from the saved record.
 */
#include "player/user/LocalUserFactory.h"

#include "foundation/descriptions/IDescriptionDatabase.h"

std::shared_ptr<LocalUser> LocalUserFactory::CreateUser(const LocalUserNode& localUserNode,
                                                        Ref<IValidationService> validationService) {
    auto user =
        std::make_shared<LocalUser>(serviceLocator_->GetService<IDescriptionDatabase>(), validationService);
    user->FromNode(localUserNode);
    return user;
}
