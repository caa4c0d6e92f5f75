/*
 * Adds input blocking, behaviours that can hold back leaving, and forced leaving to a menu on its
 * own canvas. OnHide and OnClose first block input, then ask the behaviours in the view; one
 * refusal leaves the step unfinished until Hide or Close is called again. ForceHide finishes the
 * hiding and raises Hidden, which the ViewManager uses to bring on a waiting overlay.
 */
#include "shell/views/View.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "shell/views/ViewManager.h"

namespace {

/// Every behaviour is asked, whatever the others say.
template <class Behaviour>
bool AllAgree(View& view, bool (Behaviour::*ask)(View&)) {
    // With no behaviours the answer is true. The &= does not short-circuit, so two behaviours that
    // both hold the view start together rather than one after the other.
    bool agree = true;
    for (const Ref<Behaviour>& behaviour : view.object().GetComponentsInChildren<Behaviour>()) {
        if (behaviour) agree &= (*behaviour.*ask)(view);
    }
    return agree;
}

} // namespace

void View::Describe(TypeBuilder<View>& type) {
    type.Base<MenuBase>()
        .Field("viewType", &View::viewType)
        .Field("forceHidePrevious", &View::forceHidePrevious)
        .Field("forceCloseOnBack", &View::forceCloseOnBack)
        .Operation("Back", static_cast<void (View::*)()>(&View::Back))
        .Operation("ForceHide", &View::ForceHide)
        .Operation("ForceClose", &View::ForceClose);
}

void View::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    viewManager_ = serviceLocator.GetService<ViewManager>();
}

ViewManager& View::viewManager() const {
    return *viewManager_;
}

Ref<Canvas> View::canvas() const {
    return object().GetComponent<Canvas>();
}

// Adds the group when it is missing, so even reading interactable can change the object.
CanvasGroup& View::canvasGroup() const {
    const Ref<CanvasGroup> group = object().GetComponent<CanvasGroup>();
    return group ? *group : *object().AddComponent<CanvasGroup>();
}

bool View::interactable() const {
    return canvasGroup().interactable;
}

void View::SetInteractable(bool interactable) {
    canvasGroup().interactable = interactable;
}

void View::ForceHide() {
    MenuBase::OnHide();
    isHiding_ = false;
    Hidden.Raise(*this);
}

void View::ForceClose() {
    // Through Close, so that it counts as closing, which the view manager asks when it is gone.
    forceClosing_ = true;
    Close();
}

void View::Back() {
    viewManager_->Back(*this);
}

void View::Check() const {
    if (!canvas()) throw ArgumentException("a view needs a Canvas on its own object");
}

void View::OnCreate() {
    MenuBase::OnCreate();
    canvas()->SetCamera(Camera::Main());
}

void View::OnShow() {
    MenuBase::OnShow();
    SetInteractable(true);
}

void View::OnHide() {
    SetInteractable(false);
    isHiding_ = true;
    if (AllAgree(*this, &IViewHidingBehaviour::OnHiding)) ForceHide();
}

// forceClosing_ is tested first, so a forced close does not ask the behaviours at all, and none of
// them starts an animation.
void View::OnClose() {
    SetInteractable(false);
    if (forceClosing_ || AllAgree(*this, &IViewClosingBehaviour::OnClosing)) MenuBase::OnClose();
}
