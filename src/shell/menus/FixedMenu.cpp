/*
 * Creates menus from templates, keeps them across scene loads and draws them through the first
 * enabled UI camera. Closing a menu destroys its whole object, and the component's OnDestroy then
 * raises DestroyEvent for whoever opened it.
 */
#include "shell/menus/FixedMenu.h"

#include "foundation/assets/IAssetManager.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "shell/menus/UICameras.h"

void FixedMenu::Describe(TypeBuilder<FixedMenu>& type) {
    type.Field("planeDistance", &FixedMenu::planeDistance)
        .Field("sortingOrder", &FixedMenu::sortingOrder)
        .Operation("OnBackClick", &FixedMenu::OnBackClick);
}

Ref<FixedMenu> FixedMenu::Create(Corvantine::AssetManagement::IAssetManager& assetManager,
                                 const std::string& templateName) {
    const Ref<SceneObject> object = assetManager.InstantiateObject(templateName);
    object->KeepAcrossScenes();
    Ref<FixedMenu> menu = object->GetComponent<FixedMenu>();
    // A template need not carry the component; one added here has the default plane distance 10
    // and sorting order 200.
    if (!menu) menu = object->AddComponent<FixedMenu>();
    menu->Show();
    return menu;
}

void FixedMenu::Show() {
    const Ref<Canvas> canvas = object().GetComponentInChildren<Canvas>();
    // A menu without a canvas is left alone too. The front camera is the one that has been enabled
    // the longest.
    if (!canvas || UICamera2::instances().empty()) return;
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(UICamera2::instances().front()->camera());
    canvas->SetPlaneDistance(planeDistance);
    canvas->SetSortingOrder(sortingOrder);
}

void FixedMenu::OnBackClick() {
    object().Destroy();
}
