/*
 * Writes the same fixed line into its label when services are assigned and again on every enable.
 */
#include "debug/menu/UserIdLabel.h"

#include <fmt/format.h>

#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"

void UserIdLabel::Describe(TypeBuilder<UserIdLabel>& type) {
    type.Field("userIdText", &UserIdLabel::userIdText_);
}

void UserIdLabel::AssignServices(IServiceLocator& serviceLocator) {
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    SetUserIdText();
}

void UserIdLabel::SetUserIdText() {
    // The label may be unbound, and then there is nothing to write.
    if (userIdText_) userIdText_->SetText(fmt::format("User ID: {0}", ""));
}
