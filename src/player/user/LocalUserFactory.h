/*
 * Declares the step that turns a saved record into a live user, as an interface and the
 * implementation that finds the description database through the service locator.
 */
#pragma once

#include "foundation/services/IServiceLocator.h"
#include "player/items/LocalUser.h"

class ILocalUserFactory {
public:
    virtual ~ILocalUserFactory() = default;

    /// Throws when the record is broken.
    virtual std::shared_ptr<LocalUser> CreateUser(const LocalUserNode& localUserNode,
                                                  Ref<IValidationService> validationService) = 0;
};

class LocalUserFactory final : public Tracked, public ILocalUserFactory {
public:
    // The database is looked up at each `CreateUser`, not here, so it may be registered later.
    explicit LocalUserFactory(IServiceLocator& serviceLocator) : serviceLocator_(&serviceLocator) {}

    std::shared_ptr<LocalUser> CreateUser(const LocalUserNode& localUserNode,
                                          Ref<IValidationService> validationService) override;

private:
    Ref<IServiceLocator> serviceLocator_;
};
