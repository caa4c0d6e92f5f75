/*
 * Links menus into a chain through previousMenu_ and tracks the top one in a single shared
 * variable. Showing or enabling a menu makes it top and, if it has no previous menu yet, links it
 * to the one that was top. Disabling a menu brings its previous one back, if the flag for hiding
 * or closing allows it.
 */
#include "foundation/menus/MenuBase.h"

#include <algorithm>

#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

namespace Corvantine::UI {

namespace {

constinit HostLocal<Ref<MenuBase>> topMenu;

} // namespace

void MenuBase::Describe(TypeBuilder<MenuBase>& type) {
    type.Field("hideOnAwake", &MenuBase::hideOnAwake)
        .Field("showPreviousMenuOnHide", &MenuBase::showPreviousMenuOnHide)
        .Field("showPreviousMenuOnClose", &MenuBase::showPreviousMenuOnClose)
        .Operation("Show", static_cast<void (MenuBase::*)()>(&MenuBase::Show))
        .Operation("Hide", &MenuBase::Hide)
        .Operation("Close", &MenuBase::Close)
        .Operation("Back", static_cast<void (MenuBase::*)(bool)>(&MenuBase::Back))
        .Operation("BackToRoot", &MenuBase::BackToRoot);
}

Ref<MenuBase> MenuBase::TopMenu() {
    return *topMenu;
}

void MenuBase::Show() {
    OnShow();
    // Also covers a menu whose object was active already, where OnEnable may not run.
    TrySetTopMenu();
}

void MenuBase::Show(Ref<MenuBase> previousMenu) {
    previousMenu_ = previousMenu;
    Show();
}

void MenuBase::Hide() {
    OnHide();
}

void MenuBase::Close() {
    // Set before OnClose, because OnDisable chooses between the hide and the close flag by it.
    isClosing_ = true;
    OnClose();
}

// With C opened over B over A, C.Back(2, true) closes C and B and shows A. A count of 0 closes
// nothing.
void MenuBase::Back(int count, bool showPreviousMenu) {
    Ref<MenuBase> menu = this;
    for (int i = 0; i < count && menu; ++i) menu = menu->StepBack();
    if (menu && showPreviousMenu) menu->Show();
}

void MenuBase::BackToRoot() {
    // Showing the first menu again makes the last one its previous, so the chain may be a circle.
    std::vector<Ref<MenuBase>> chain{this};
    for (Ref<MenuBase> menu = previousMenu_; menu && std::ranges::find(chain, menu) == chain.end();
         menu = menu->previousMenu_) {
        chain.push_back(menu);
    }
    // One less than the chain's length, so its last menu stays: three menus give Back(2, true).
    Back(static_cast<int>(chain.size()) - 1, true);
}

void MenuBase::OnCreate() {
    if (hideOnAwake) OnHide();
}

void MenuBase::OnEnable() {
    TrySetTopMenu();
}

void MenuBase::OnDisable() {
    if (previousMenu_ && ShouldShowPreviousMenu()) previousMenu_->Show();
}

void MenuBase::OnDestroy() {
    DestroyEvent.Raise(*this);
}

void MenuBase::OnShow() {
    object().SetActive(true);
}

void MenuBase::OnHide() {
    object().SetActive(false);
}

void MenuBase::OnClose() {
    object().Destroy();
}

void MenuBase::TrySetTopMenu() {
    if (*topMenu == this) return;
    // A previous menu given to Show(previousMenu) is kept.
    if (!previousMenu_) previousMenu_ = *topMenu;
    *topMenu = this;
}

Ref<MenuBase> MenuBase::StepBack() {
    // Must come before Close, or OnDisable could show the menu that Back may be about to close
    // next.
    showPreviousMenuOnClose = false;
    Close();
    return previousMenu_;
}

} // namespace Corvantine::UI
