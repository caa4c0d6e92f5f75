#pragma once

#include "home/tutorials/PrefabTutorialDescription.h"

class DialogueSequence;

/// A template's tutorial told through one dialogue, which its first dialogue step plays.
class NarrativeTutorialDescription final : public PrefabTutorialDescription {
public:
    static void Describe(TypeBuilder<NarrativeTutorialDescription>& type);

    Ref<DialogueSequence> dialogueSequence;

private:
    void SetUp(SceneObject& created) const override;
};
