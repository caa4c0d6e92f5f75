#pragma once

#include "host/scene/Component.h"
#include "host/ui/pointer/PointerHandlers.h"

class Graphic;
class ScriptStep;

/// Lets a tap through a highlighted hole: it finishes the step, and the tap reaches whatever takes it below.
/// Put it on the graphic of the hole.
class HighlightAreaPointerHandler final : public Component, public IClickHandler {
public:
    static void Describe(TypeBuilder<HighlightAreaPointerHandler>& type);

    /// The dim around the hole, which must not take the tap either. Optional.
    Ref<Graphic> background;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    void SetTakesHits(bool takesHits) const;

    Ref<ScriptStep> step_;
};
