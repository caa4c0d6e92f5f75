#pragma once

#include "home/dialogue/DialogueView.h"
#include "host/core/AssetReference.h"

class CanvasGroup;
class Template;
class LocalizeTextBase;
class RevealText;
struct CharacterDialogueStepData;

/// The game's dialogue: a speaker's pose and name plate over a panel whose line types itself out. A tap first
/// shows the rest of a line, and then goes on; the arrow invites it once the line is whole.
class ManagedDialogueView final : public DialogueView {
public:
    static void Describe(TypeBuilder<ManagedDialogueView>& type);

    /// Its `interactable` and `blocksHits` are the view's `interactable`: a dialogue that is not interactable
    /// lets taps through to what is below.
    Ref<CanvasGroup> canvasGroup;

    /// Holds the pose of the one who speaks.
    Ref<SceneObject> characterContainer;
    Ref<RevealText> revealText;
    Ref<SceneObject> characterNameContainer;
    Ref<LocalizeTextBase> characterNameLabel;
    Ref<SceneObject> arrow;

    void AssignServices(IServiceLocator& serviceLocator) override;

    bool interactable() const override;
    void SetInteractable(bool interactable) override;

    void SetDialogueStep(const DialogueStep& step) override;

    /// While the line is still appearing, this only shows the rest of it.
    void Next() override;

    void Check() const override;

protected:
    void SetText(const std::string& text) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnRevealCompleted();

    /// The name shows at once; the pose follows once it has loaded, in place of the one before.
    void SetCharacter(const CharacterDialogueStepData* data);
    Routine ShowPose(AssetReference<Template> posePrefab);
    void RemovePose();

    Ref<ILocalization> localization_;
    RoutineHandle poseLoad_;
};
