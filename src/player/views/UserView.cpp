/*
 * Puts the local user's id into a label when the view starts. The user comes from the account
 * manager in AssignServices, which has to run before OnStart.
 */
#include "player/views/UserView.h"

#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"

void UserView::Describe(TypeBuilder<UserView>& type) {
    type.Base<View>().Field("userInfo", &UserView::userInfo_);
}

void UserView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    localUser_ = serviceLocator.GetService<IAccountManager>()->localUser();
}

void UserView::OnStart() {
    userInfo_->SetText(localUser_->userId.value_or(""));
}
