#pragma once

#include "foundation/Names.h"
#include "foundation/menus/MenuBase.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Enum.h"

class Canvas;
class CanvasGroup;
class SceneController;
class ViewManager;

/// There is one current screen and one current overlay at a time; a fixed view answers to neither.
enum class ViewType { Fixed, Screen, Overlay };
ENUM_NAMES(ViewType, Fixed, Screen, Overlay)

/// A screen or an overlay: a menu on a canvas of its own, made from a template by the `ViewManager`. A class
/// that overrides one of its steps calls this one's too.
class View : public Corvantine::UI::MenuBase, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<View>& type);

    ViewType viewType = ViewType::Fixed;

    /// The overlay below vanishes at once, without its way of leaving.
    bool forceHidePrevious = false;
    bool forceCloseOnBack = false;

    /// The one that was current when the view was made.
    Ref<SceneController> sceneController;

    Event<View&> Hidden;

    void AssignServices(IServiceLocator& serviceLocator) override;

    IServiceLocator& serviceLocator() const { return *serviceLocator_; }
    ViewManager& viewManager() const;
    Ref<Canvas> canvas() const;
    CanvasGroup& canvasGroup() const;

    /// Asked to hide, and held back by a behaviour.
    bool isHiding() const { return isHiding_; }

    bool interactable() const;
    void SetInteractable(bool interactable);

    // These two do not wait for the view's behaviours.
    void ForceHide();
    void ForceClose();

    /// Closes this overlay and brings back the one that it covered.
    void Back();
    using MenuBase::Back;

    void Check() const override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;

private:
    Ref<IServiceLocator> serviceLocator_;
    Ref<ViewManager> viewManager_;
    bool isHiding_ = false;
    bool forceClosing_ = false;
};

// A component in a view may hold its going back by answering false. It then asks the view again when it is
// done.

class IViewHidingBehaviour {
public:
    virtual ~IViewHidingBehaviour() = default;
    virtual bool OnHiding(View& view) = 0;
};

class IViewClosingBehaviour {
public:
    virtual ~IViewClosingBehaviour() = default;
    virtual bool OnClosing(View& view) = 0;
};
