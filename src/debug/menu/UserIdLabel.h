#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class IAccountManager;
class Label;

/// The line for the player's id. The game keeps no id of its own, so the line names none.
class UserIdLabel final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<UserIdLabel>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnEnable() override { SetUserIdText(); }
    void SetUserIdText();

    Ref<Label> userIdText_;
    Ref<IAccountManager> accountManager_;
};
