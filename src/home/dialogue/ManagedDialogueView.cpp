/*
 * Presents a step as a speaker's name, a pose and a text that is revealed gradually.
 * `SetDialogueStep` deals with the speaker first, then the base shows the view and calls
 * `SetText`, which hides the arrow until the reveal's `Completed` event. The pose is loaded by a
 * routine kept in `poseLoad_`, so the text does not wait for it, and the pose of a later step
 * takes the place of a load still under way.
 */
#include "home/dialogue/ManagedDialogueView.h"

#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/dialogue/DialogueSequence.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "shell/widgets/RevealText.h"

void ManagedDialogueView::Describe(TypeBuilder<ManagedDialogueView>& type) {
    type.Base<DialogueView>()
        .Field("canvasGroup", &ManagedDialogueView::canvasGroup)
        .Field("characterContainer", &ManagedDialogueView::characterContainer)
        .Field("revealText", &ManagedDialogueView::revealText)
        .Field("characterNameContainer", &ManagedDialogueView::characterNameContainer)
        .Field("characterNameLabel", &ManagedDialogueView::characterNameLabel)
        .Field("arrow", &ManagedDialogueView::arrow);
}

void ManagedDialogueView::AssignServices(IServiceLocator& serviceLocator) {
    DialogueView::AssignServices(serviceLocator);
    localization_ = serviceLocator.GetService<ILocalization>();
}

bool ManagedDialogueView::interactable() const {
    return canvasGroup->interactable;
}

void ManagedDialogueView::SetInteractable(bool interactable) {
    canvasGroup->interactable = interactable;
    canvasGroup->blocksHits = interactable;
}

void ManagedDialogueView::SetDialogueStep(const DialogueStep& step) {
    // A null result is fine here: `SetCharacter` takes it as a line without a speaker and clears
    // the name and pose.
    SetCharacter(step.GetData<CharacterDialogueStepData>(PrimaryCharacter));
    DialogueView::SetDialogueStep(step);
}

void ManagedDialogueView::Next() {
    if (revealText->isRevealing()) {
        // The first tap is used up by completing the text; the second finds nothing being revealed
        // and goes on. `ForceNext` is not overridden, so it skips this stop.
        revealText->StopReveal();
        return;
    }
    DialogueView::Next();
}

void ManagedDialogueView::Check() const {
    DialogueView::Check();
    if (!canvasGroup || !characterContainer || !revealText || !characterNameContainer ||
        !characterNameLabel || !arrow) {
        throw ContentException(
            "ManagedDialogueView needs canvasGroup, characterContainer, revealText, "
            "characterNameContainer, characterNameLabel and arrow");
    }
    if (canvasGroup->object().GetComponent<View>())
        throw ContentException(
            "the dialogue's canvasGroup belongs below the view's own object, whose group "
            "the view sets on every line");
}

void ManagedDialogueView::SetText(const std::string& text) {
    revealText->SetText(localization_->GetWithReplacementTokens(text));
    arrow->SetActive(false);
}

void ManagedDialogueView::OnEnable() {
    DialogueView::OnEnable();
    revealText->Completed.Subscribe(this, &ManagedDialogueView::OnRevealCompleted);
}

void ManagedDialogueView::OnDisable() {
    // Pairs with `OnEnable`, so that enabling the view again does not leave two subscriptions.
    revealText->Completed.Unsubscribe(this);
    DialogueView::OnDisable();
}

void ManagedDialogueView::OnRevealCompleted() {
    // The arrow invites a tap, so a line that completes while the view is not interactable does
    // not show it.
    arrow->SetActive(interactable());
}

void ManagedDialogueView::SetCharacter(const CharacterDialogueStepData* data) {
    if (!data || !data->character) {
        // Without this, a pose still loading for the previous speaker would turn up on a line that
        // has none.
        poseLoad_.Stop();
        characterNameContainer->SetActive(false);
        RemovePose();
        return;
    }
    const DialogueCharacter& character = *data->character;
    characterNameContainer->SetActive(true);
    characterNameLabel->SetText(character.characterName);

    // An empty `stateId` means the character's default state; any other value is looked up and may
    // find nothing.
    const CharacterState* const state =
        data->stateId.empty() ? character.defaultState() : character.GetState(data->stateId);
    if (!state) {
        Log::Warning("[ManagedDialogueView.SetCharacter] {} has no pose \"{}\"; the last one stays",
                     character.path(), data->stateId);
        return;
    }
    // The earlier load is stopped so that it cannot finish after the new one and put the older
    // pose on display.
    poseLoad_.Stop();
    poseLoad_ = StartRoutine(ShowPose(state->posePrefab));
}

Routine ManagedDialogueView::ShowPose(AssetReference<Template> posePrefab) {
    // The library hands out the load that is under way or done already, with one more reference to it.
    const AssetHandle<Template> load = AssetLibrary::Get().Load(posePrefab);
    co_await load;
    const Ref<Template> pose = load.result();
    if (!pose) {
        // No shown object will hold the reference taken by `Load`, so it is given back here.
        load.Release();
        Log::Error("[ManagedDialogueView.ShowPose] the pose {} did not load", posePrefab.path());
        co_return;
    }
    // Removed only now, so the old pose stays visible while the new one loads.
    RemovePose();
    const Ref<SceneObject> shown =
        ServiceLocatorExtensions::Instantiate(serviceLocator(), pose->root(), characterContainer);
    if (shown) {
        // From here the load goes with the shown object, which is why this branch does not release
        // it.
        Corvantine::AssetManagement::UI::AttachAsyncAction(*shown, load);
    } else {
        load.Release();
    }
}

void ManagedDialogueView::RemovePose() {
    // Walks a copy of the list, since destroying a child may change the original.
    for (SceneObject* const child :
         std::vector(characterContainer->children().begin(), characterContainer->children().end())) {
        child->Destroy();
    }
}
