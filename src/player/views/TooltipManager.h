#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"
#include "host/ui/pointer/PointerHandlers.h"

class Tooltip;

/// Keeps at most one tooltip up, and hides it at the next press anywhere. Its object is active only
/// meanwhile.
class TooltipManager final : public Component {
public:
    const Ref<Tooltip>& activeTooltip() const { return activeTooltip_; }

    void Activate(Ref<Tooltip> tooltip);
    void Deactivate();

private:
    void OnCreate() override;
    void OnEnable() override { pointerDown_ = false; }
    void OnUpdate() override;

    void OnTooltipHidden();

    Ref<Tooltip> activeTooltip_;
    bool pointerDown_ = false;
};

/// Opens a tooltip when its object is tapped.
class TooltipClickTrigger final : public Component, public IClickHandler, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<TooltipClickTrigger>& type);

    Ref<Tooltip> tooltip;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<TooltipManager> tooltipManager_;
};
