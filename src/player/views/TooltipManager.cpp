/*
 * Holds one tooltip at a time and follows it through its onHide event, on which OnTooltipHidden
 * lets go of it and turns this object off. While the object is on, OnUpdate watches for a press
 * and hides the tooltip through Deactivate. TooltipClickTrigger passes its tooltip in from clicks.
 */
#include "player/views/TooltipManager.h"

#include "foundation/objects/InputUtils.h"
#include "foundation/objects/MonoTouchButton.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/views/Tooltip.h"

void TooltipManager::Activate(Ref<Tooltip> tooltip) {
    if (tooltip == activeTooltip_) return;
    Deactivate();
    // Has to follow Deactivate, since the hiding of an earlier tooltip turns this object off.
    // Turning it on has OnEnable clear pointerDown_.
    object().SetActive(true);
    activeTooltip_ = tooltip;
    tooltip->onHide.Subscribe(this, &TooltipManager::OnTooltipHidden);
    tooltip->Show();
    // One that cannot come up, below a hidden parent, is not held: else it would count as open, and a tap
    // could never open it again.
    if (!tooltip->isShowing()) OnTooltipHidden();
}

void TooltipManager::Deactivate() {
    if (activeTooltip_) activeTooltip_->Hide();
}

void TooltipManager::OnCreate() {
    object().SetActive(false);
}

void TooltipManager::OnUpdate() {
    if (!pointerDown_ && InputUtils::IsAnyPointerDown()) {
        Deactivate();
        // A pointer that stays down counts as one press.
        pointerDown_ = true;
    } else if (pointerDown_ && InputUtils::IsAnyPointerUp()) {
        object().SetActive(false);
    }
}

void TooltipManager::OnTooltipHidden() {
    object().SetActive(false);
    if (activeTooltip_) activeTooltip_->onHide.Unsubscribe(this);
    activeTooltip_ = nullptr;
}

void TooltipClickTrigger::Describe(TypeBuilder<TooltipClickTrigger>& type) {
    type.Field("tooltip", &TooltipClickTrigger::tooltip);
}

void TooltipClickTrigger::AssignServices(IServiceLocator& serviceLocator) {
    tooltipManager_ = serviceLocator.GetService<TooltipManager>();
}

void TooltipClickTrigger::OnPointerClick(const PointerEvent&) {
    if (PointerClickFrame::RegisterPointerClick()) tooltipManager_->Activate(tooltip);
}
