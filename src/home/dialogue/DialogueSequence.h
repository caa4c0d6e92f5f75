#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/descriptions/CheckedName.h"
#include "host/core/Asset.h"
#include "host/core/AssetReference.h"

class Template;

/// The name of the step data that says who speaks a line.
inline constexpr std::string_view PrimaryCharacter = "primaryCharacter";

/// One look of a character: the pose shown beside its lines.
struct CharacterState {
    static void Describe(TypeBuilder<CharacterState>& type);

    std::string id;
    AssetReference<Template> posePrefab;
};

/// Someone who speaks in a dialogue, with the poses that a line can ask for.
class DialogueCharacter final : public Asset {
public:
    static void Describe(TypeBuilder<DialogueCharacter>& type);

    TextKey characterName;
    std::vector<CharacterState> states;

    /// The first state; null without any.
    const CharacterState* defaultState() const;
    const CharacterState* GetState(std::string_view id) const;
};

/// Named extra data of a line; a kind derives from it.
struct DialogueStepData {
    static void Describe(TypeBuilder<DialogueStepData>& type);
    virtual ~DialogueStepData() = default;

    std::string name;
};

/// Who speaks the line, in which pose. An empty `stateId` is the character's first pose. The view looks for
/// the entry named `PrimaryCharacter`.
struct CharacterDialogueStepData final : DialogueStepData {
    static void Describe(TypeBuilder<CharacterDialogueStepData>& type);

    Ref<DialogueCharacter> character;
    std::string stateId;
};

/// Something that happens as a line begins and ends. The game defines no kind of its own.
class DialogueBehaviour : public Asset {
public:
    static void Describe(TypeBuilder<DialogueBehaviour>& type);

    virtual void OnDialogueStart() {}
    virtual void OnDialogueEnd() {}
};

/// One line of a dialogue.
struct DialogueStep {
    static void Describe(TypeBuilder<DialogueStep>& type);

    /// It may hold replacement tokens.
    TextKey text;

    /// A tutorial step that waits for the dialogue moves on when this line starts.
    bool advanceScriptStep = false;

    std::vector<std::shared_ptr<DialogueStepData>> stepData;
    std::vector<std::shared_ptr<DialogueBehaviour>> behaviours;

    /// The first entry of that name, when it is a `T`.
    template <class T>
    const T* GetData(std::string_view dataName) const {
        for (const auto& data : stepData) {
            if (data && data->name == dataName) {
                return dynamic_cast<const T*>(data.get());
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    template <class T>
    T& AddBehaviour() {
        auto behaviour = std::make_shared<T>();
        T& added = *behaviour;
        behaviours.push_back(std::move(behaviour));
        return added;
    }
};

/// The lines of one conversation, in order.
class DialogueSequence final : public Asset {
public:
    static void Describe(TypeBuilder<DialogueSequence>& type);

    std::vector<DialogueStep> dialogueSteps;

    int length() const { return static_cast<int>(dialogueSteps.size()); }
    void Check() const override;
    const DialogueStep& GetDialogueAtIndex(int index) const {
        return dialogueSteps.at(static_cast<size_t>(index));
    }
};
