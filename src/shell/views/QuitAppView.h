#pragma once

#include "shell/views/View.h"

/// Asks whether the player really wants to leave.
class QuitAppView final : public View {
public:
    static void Describe(TypeBuilder<QuitAppView>& type);

    void OnQuitButtonPressed();
};
