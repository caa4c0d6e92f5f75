#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"

namespace Corvantine::UI {

/// The base of every screen and overlay. A menu remembers which one was on top before it, and by default
/// brings that one back when it is hidden or closed.
class MenuBase : public Component {
public:
    static void Describe(TypeBuilder<MenuBase>& type);

    /// The menu most recently made top, in the whole app.
    static Ref<MenuBase> TopMenu();

    bool hideOnAwake = false;
    bool showPreviousMenuOnHide = true;
    bool showPreviousMenuOnClose = true;

    Event<MenuBase&> DestroyEvent;

    const Ref<MenuBase>& PreviousMenu() const { return previousMenu_; }
    bool IsClosing() const { return isClosing_; }
    bool ShouldShowPreviousMenu() const {
        return isClosing_ ? showPreviousMenuOnClose : showPreviousMenuOnHide;
    }

    void Show();
    void Show(Ref<MenuBase> previousMenu);
    void Hide();
    void Close();

    /// Closes this menu and the `count - 1` before it, and may then show the one before those.
    void Back(int count, bool showPreviousMenu);
    void Back(bool showPreviousMenu) { Back(1, showPreviousMenu); }

    /// Closes every menu back to the first of the chain, and shows that one.
    void BackToRoot();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnShow();
    virtual void OnHide();
    virtual void OnClose();

private:
    void TrySetTopMenu();

    /// Closes without bringing the previous menu back, and gives that menu.
    Ref<MenuBase> StepBack();

    Ref<MenuBase> previousMenu_;
    bool isClosing_ = false;
};

} // namespace Corvantine::UI
