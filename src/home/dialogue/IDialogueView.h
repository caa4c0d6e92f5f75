#pragma once

#include "foundation/Names.h"
#include "host/core/Event.h"

struct DialogueStep;

/// What shows the lines of a dialogue. It asks for the next line through `NextEvent`.
class IDialogueView {
public:
    virtual ~IDialogueView() = default;

    Event<> NextEvent;

    virtual bool interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;

    virtual void SetDialogueStep(const DialogueStep& step) = 0;

    /// The player's wish to go on: a line still appearing is first shown whole.
    virtual void Next() = 0;

    /// Goes on whatever the line is doing.
    virtual void ForceNext() = 0;

    /// Closes the view.
    virtual void CleanUp() = 0;
};

class IDialogueViewFactory {
public:
    virtual ~IDialogueViewFactory() = default;

    /// A new view each time.
    virtual Ref<IDialogueView> Create() = 0;
};
