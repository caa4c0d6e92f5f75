#pragma once

#include <optional>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class GameManager;
class Piece;
class Tilemap;
class TilemapRenderer;
class TutorialManager;

/// Shows an idle player one place where a piece fits. It keeps quiet during tutorials and continues.
class GameHints final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameHints>& type);

    Event<Piece&, Cell> HintShown;

    Ref<Tilemap> hintTilemap;
    Ref<TilemapRenderer> hintTilemapRenderer;

    /// Idle seconds before a hint.
    int timeoutDuration = 0;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Hides the hint, and starts the wait afresh.
    void Clear();
    void Deactivate();
    void Activate();

    void TryShowHint();
    void ShowHint(Piece& piece, Cell cell);

    /// The hint layer is seen exactly while a hint is shown.
    bool isHintShown() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTutorialCompleted();

    Routine WaitAndShowHint();
    void StopIdleTimer();

    Ref<GameManager> gameManager_;
    Ref<TutorialManager> tutorialManager_;
    Tween fadeTweener_;

    /// Kept once it has run out, so that there is one attempt until the next touch or turn.
    std::optional<RoutineHandle> idleTimer_;
};
