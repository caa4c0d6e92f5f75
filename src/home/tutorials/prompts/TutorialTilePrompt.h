#pragma once

#include "host/core/Math.h"
#include "host/scene/Component.h"
#include "host/ui/pointer/PointerHandlers.h"

class Camera;
class Canvas;
class GameTutorialHelper;
class RectTransform;
class ScriptStep;

/// Points at a board cell. A press on that very cell finishes the step; a press anywhere else does nothing.
/// It takes the presses of its whole rectangle, so put it over the board.
class TutorialTilePrompt final : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<TutorialTilePrompt>& type);

    /// Anchored in the middle of the root canvas.
    Ref<RectTransform> pointerTransform;
    Cell targetTilePosition{0, 0};

    void OnPointerPress(const PointerEvent& event) override;

    void Check() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ScriptStep> step_;
    Ref<GameTutorialHelper> helper_;
    Ref<Canvas> rootCanvas_;
    Ref<Camera> mainCamera_;
};
