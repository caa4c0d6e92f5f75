#pragma once

#include <functional>
#include <string>

#include "shell/views/View.h"

class ClipPlayer;
class LocalizeTextBase;

/// The toast: it plays its clip once, and closes.
class GenericMessageView final : public View {
public:
    static void Describe(TypeBuilder<GenericMessageView>& type);

    /// The callback runs when the view closes, unless another message has come first.
    void ShowMessage(const std::string& messageId, std::function<void()> completedCallback);

private:
    void OnClose() override;

    Routine CloseAfterAnimation();

    Ref<ClipPlayer> showAnimation_;
    Ref<LocalizeTextBase> label_;
    std::function<void()> completedCallback_;
};
