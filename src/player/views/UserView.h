/*
 * Declares a view that takes the local user on service assignment and fills its label at the
 * start.
 */
#pragma once

#include "shell/views/View.h"

class Label;
class LocalUser;

/// Shows the player's id.
class UserView final : public View {
public:
    static void Describe(TypeBuilder<UserView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnStart() override;

    Ref<Label> userInfo_;
    Ref<LocalUser> localUser_;
};
