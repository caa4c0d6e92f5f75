#pragma once

#include "home/dialogue/IDialogueView.h"
#include "shell/views/View.h"

/// A view that shows one line at a time. Whatever way the player goes on, it raises `NextEvent`.
class DialogueView : public View, public IDialogueView {
public:
    static void Describe(TypeBuilder<DialogueView>& type);

    /// Shows the view, and the line's text.
    void SetDialogueStep(const DialogueStep& step) override;

    void Next() override { OnNext(); }
    void ForceNext() override { OnNext(); }

    /// Closes the view.
    void CleanUp() override { Close(); }

protected:
    virtual void SetText(const std::string& text) = 0;
    virtual void OnNext() { NextEvent.Raise(); }
};
