/*
 * Registers the dialogue data types and looks up and checks the poses their lines ask for. Check
 * goes through each line's speaker with the same GetState lookup that finds a pose by id, so a
 * misspelt id is reported as a content error.
 */
#include "home/dialogue/DialogueSequence.h"

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"

void CharacterState::Describe(TypeBuilder<CharacterState>& type) {
    type.Field("id", &CharacterState::id).Field("posePrefab", &CharacterState::posePrefab);
}

void DialogueCharacter::Describe(TypeBuilder<DialogueCharacter>& type) {
    type.Field("characterName", &DialogueCharacter::characterName)
        .Field("states", &DialogueCharacter::states);
}

// Points into `states`, so the result must not be kept across a change to that vector.
const CharacterState* DialogueCharacter::defaultState() const {
    return states.empty() ? nullptr : &states.front();
}

// The match is exact and case-sensitive, and the first of two equal ids wins. An unknown or empty
// id gets no fallback to the default pose here.
const CharacterState* DialogueCharacter::GetState(std::string_view id) const {
    for (const CharacterState& state : states) {
        if (state.id == id) return &state;
    }
    return nullptr;
}

void DialogueStepData::Describe(TypeBuilder<DialogueStepData>& type) {
    type.Field("name", &DialogueStepData::name);
}

void CharacterDialogueStepData::Describe(TypeBuilder<CharacterDialogueStepData>& type) {
    type.Base<DialogueStepData>()
        .Field("character", &CharacterDialogueStepData::character)
        .Field("stateId", &CharacterDialogueStepData::stateId);
}

void DialogueBehaviour::Describe(TypeBuilder<DialogueBehaviour>&) {}

void DialogueStep::Describe(TypeBuilder<DialogueStep>& type) {
    type.Field("text", &DialogueStep::text)
        .Field("advanceScriptStep", &DialogueStep::advanceScriptStep)
        .Field("stepData", &DialogueStep::stepData)
        .Field("behaviours", &DialogueStep::behaviours);
}

void DialogueSequence::Describe(TypeBuilder<DialogueSequence>& type) {
    type.Field("dialogueSteps", &DialogueSequence::dialogueSteps);
}

// Throws at the first problem found. With poses "happy" and "sad", a line asking for "angry"
// fails, while one with an empty id passes.
void DialogueSequence::Check() const {
    if (dialogueSteps.empty()) throw ContentException("a dialogue needs at least one line in dialogueSteps");
    for (const DialogueStep& step : dialogueSteps) {
        // Null when the line has no entry of that name or the entry is of another kind; such a
        // line passes, as does one whose character is not set.
        const auto* const speaker = step.GetData<CharacterDialogueStepData>(PrimaryCharacter);
        if (speaker && speaker->character && !speaker->stateId.empty() &&
            !speaker->character->GetState(speaker->stateId)) {
            throw ContentException(
                fmt::format("{} has no pose \"{}\"", speaker->character->path(), speaker->stateId));
        }
    }
}
