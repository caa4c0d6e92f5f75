/*
 * Places a menu's canvases in front of the menu it was opened from. On enabling, it reads the
 * previous menu's canvas and adds the gaps to that sorting order and plane distance. Without a
 * previous menu or a canvas on it, the canvases keep their own values.
 */
#include "foundation/menus/MenuCanvasSyncer.h"

#include "foundation/menus/MenuBase.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"

namespace Corvantine::UI {

void MenuCanvasSyncer::Describe(TypeBuilder<MenuCanvasSyncer>& type) {
    type.Field("sortingOrderGap", &MenuCanvasSyncer::sortingOrderGap)
        .Field("planeDistanceGap", &MenuCanvasSyncer::planeDistanceGap);
}

void MenuCanvasSyncer::Check() const {
    // The order matters: MenuBase::OnEnable may be what links the previous menu, and OnEnable
    // below reads that link.
    for (const auto& component : object().components()) {
        if (dynamic_cast<const MenuBase*>(component.get())) return;
        if (component.get() == this) break;
    }
    throw InvalidOperationException("a MenuCanvasSyncer needs a menu before it on the same object");
}

void MenuCanvasSyncer::OnEnable() {
    const Ref<MenuBase> previous = object().GetComponent<MenuBase>()->PreviousMenu();
    const Ref<Canvas> below = previous ? previous->object().GetComponentInChildren<Canvas>() : nullptr;
    if (!below) return;
    for (const Ref<Canvas>& canvas : object().GetComponentsInChildren<Canvas>(Inactive::Include)) {
        // Every canvas gets the same order: 10 below and a gap of 5 give 15 for all.
        canvas->SetSortingOrder(below->sortingOrder() + sortingOrderGap);
        canvas->SetPlaneDistance(below->planeDistance() + planeDistanceGap);
    }
}

} // namespace Corvantine::UI
