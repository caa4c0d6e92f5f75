#pragma once

#include <functional>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"

class AccountManager;
class IdPoolInt32;
class IValidationService;
class LocalUser;
class OfflineUserService;
struct LocalUserNode;

/// One kind of change to the player's record. It makes the change on the live record and then on the saved
/// one, and asks for a save; or it refuses, and changes neither. Either callback may be empty, and runs
/// before `Run` returns.
class ValidationCommand : public Tracked, public IServiceConsumer {
public:
    using Callback = std::function<void()>;

    void AssignServices(IServiceLocator& serviceLocator) override;

protected:
    /// Each command's own `Run` takes its inputs and then calls this.
    void Run(const Callback& successCallback, const Callback& failCallback, bool forceFlush = false);

    IDescriptionDatabase& descriptionDatabase() const { return *descriptionDatabase_; }
    LocalUser& localUser() const;
    LocalUserNode& localUserNode() const;
    IdPoolInt32& uidPool() const;

    /// Checks everything, also that the saved record has what is to be changed, and only then changes the
    /// live record.
    virtual bool TryChangeModel() = 0;

    /// Makes the same change on the saved record.
    virtual void OfflineValidation() = 0;

    /// There is no server to validate with: this throws.
    virtual void OnlineValidation();

private:
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<IValidationService> validationService_;
    Ref<AccountManager> accountManager_;
    Ref<OfflineUserService> offlineUserService_;
};
