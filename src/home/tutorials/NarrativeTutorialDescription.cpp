/*
 * Hands the description's dialogue to a dialogue step inside the newly made tutorial object, while
 * that object is still inactive.
 */
#include "home/tutorials/NarrativeTutorialDescription.h"

#include "home/dialogue/DialogueSequence.h"
#include "home/tutorials/steps/DialogueScriptSteps.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void NarrativeTutorialDescription::Describe(TypeBuilder<NarrativeTutorialDescription>& type) {
    type.Base<PrefabTutorialDescription>().Field("dialogueSequence",
                                                 &NarrativeTutorialDescription::dialogueSequence);
}

void NarrativeTutorialDescription::SetUp(SceneObject& created) const {
    // Inactive steps must be searched too, as nothing is active yet; without such a step the
    // dialogue goes unused.
    if (const Ref<DialogueScriptStep> step =
            created.GetComponentInChildren<DialogueScriptStep>(Inactive::Include)) {
        step->dialogueSequence = dialogueSequence;
    }
}
