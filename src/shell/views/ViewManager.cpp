/*
 * Creates views from templates and decides which one is current. Show goes through Create and
 * ShowByType to the method for the view's type; a new screen closes the old one, while a new
 * overlay may have to wait in nextOverlay_ until the current one raises Hidden. OnOverlayHidden
 * then promotes the waiting one, and OnViewDestroyed does the same when the current overlay is
 * destroyed while closing.
 */
#include "shell/views/ViewManager.h"

#include "foundation/assets/AssetExceptions.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/Log.h"
#include "host/core/TypeRegistry.h"
#include "host/scene/Template.h"

void ViewManager::ShowFixedView(View& view) {
    if (view.viewType == ViewType::Fixed) view.Show();
}

void ViewManager::ShowScreen(View& view) {
    if (view.viewType != ViewType::Screen) return;
    if (currentScreen) currentScreen->Close();
    currentScreen = &view;
    view.Show();
}

void ViewManager::ShowOverlay(View& view) {
    if (view.viewType != ViewType::Overlay) return;

    const Ref<View> previous = currentOverlay;
    if (!previous) {
        currentOverlay = &view;
        view.Show();
    } else if (view.forceHidePrevious) {
        currentOverlay = &view;
        // An earlier request may have subscribed; ForceHide would then run OnOverlayHidden, which
        // overwrites currentOverlay.
        previous->Hidden.Unsubscribe(this);
        previous->ForceHide();
        view.Show(previous);
    } else {
        // With A current and B requested, B is kept hidden here and A is asked to hide. When A
        // raises Hidden, OnOverlayHidden makes B current and shows it with A as its previous menu,
        // which is where Back later finds A.
        nextOverlay_ = &view;
        view.ForceHide();
        // Keeps a single subscription when another overlay is requested while this one is still
        // hiding. Subscribing comes before Hide, because a view that no behaviour holds back
        // raises Hidden within that call.
        previous->Hidden.Unsubscribe(this);
        previous->Hidden.Subscribe(this, &ViewManager::OnOverlayHidden);
        if (!previous->isHiding()) previous->Hide();
    }
}

void ViewManager::Back(View& view) {
    if (view.viewType != ViewType::Overlay) {
        Log::Warning("ViewManager.Back does not support {} views", EnumName(view.viewType));
        return;
    }
    view.Close();
    // Cleared before ShowOverlay, which would otherwise take the closing view for one that it must
    // hide first.
    currentOverlay = nullptr;
    const Ref<View> previous = view.PreviousMenu().As<View>();
    if (previous && !previous->IsClosing()) ShowOverlay(*previous);
}

Ref<View> ViewManager::FindView(const TypeInfo& type, bool requireActive) const {
    for (const Ref<View>& view : allViews) {
        if (view && InstanceOf(*view).type->IsA(type) && (!requireActive || view->isActiveAndEnabled()))
            return view;
    }
    return {};
}

// Compares by class, so a view made from another template with the same View class counts too.
Ref<View> ViewManager::FindView(const AssetReference<Template>& viewTemplate) const {
    const AssetHandle<Template> load = AssetLibrary::Get().Load(viewTemplate);
    const Ref<Template> loaded = load.WaitForCompletion();
    load.Release();
    if (!loaded)
        throw Corvantine::AssetManagement::AssetLoadFailedException(viewTemplate.path(), load.failure());
    return FindView(*InstanceOf(*loaded->root().GetComponent<View>()).type, true);
}

Ref<View> ViewManager::Create(const AssetReference<Template>& viewTemplate) {
    const Ref<SceneObject> object =
        ServiceLocatorExtensions::Instantiate(*serviceLocator_, viewTemplate, {}, {.keepInactive = true});
    const Ref<View> view = object->GetComponent<View>();
    if (!view) {
        object->Destroy();
        throw ArgumentException("The template " + viewTemplate.path() + " has no View on its root.");
    }
    view->DestroyEvent.Subscribe(this, &ViewManager::OnViewDestroyed);
    view->showPreviousMenuOnHide = false;
    view->showPreviousMenuOnClose = false;
    view->sceneController = sceneController;
    allViews.push_back(view);
    return view;
}

void ViewManager::ShowByType(View& view) {
    switch (view.viewType) {
        case ViewType::Screen: ShowScreen(view); break;
        case ViewType::Overlay: ShowOverlay(view); break;
        case ViewType::Fixed: ShowFixedView(view); break;
    }
    ViewShown.Raise(view);
}

void ViewManager::OnOverlayHidden(View& view) {
    view.Hidden.Unsubscribe(this);
    // The exchange empties the waiting place before Show runs; with nothing waiting, there is no
    // current overlay afterwards.
    currentOverlay = std::exchange(nextOverlay_, nullptr);
    if (currentOverlay) currentOverlay->Show(&view);
}

void ViewManager::OnViewDestroyed(Corvantine::UI::MenuBase& view) {
    std::erase_if(allViews, [&](const Ref<View>& each) { return each.get() == &view; });

    if (currentOverlay.get() != &view) return;

    // Its handle still holds, and an overlay that a later handler shows must not wait for it.
    const Ref<View> going = std::exchange(currentOverlay, nullptr);

    // An overlay that closes while another waits for it to hide never says that it is hidden.
    if (view.IsClosing() && nextOverlay_) OnOverlayHidden(*going);
}
