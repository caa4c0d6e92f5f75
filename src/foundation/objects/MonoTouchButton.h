#pragma once

#include "host/ui/controls/Button.h"

/// Lets one click through in each frame, however many fingers there are.
namespace PointerClickFrame {

/// False when a click has been accepted in this frame already.
bool RegisterPointerClick();

} // namespace PointerClickFrame

/// A button that cannot be clicked in the same frame as another of its kind.
class MonoTouchButton final : public Button {
public:
    static void Describe(TypeBuilder<MonoTouchButton>& type);

    void OnPointerClick(const PointerEvent& event) override;

    /// Raises `onClick`, whatever else has been clicked.
    void ScriptedClick() { onClick.Raise(); }
};
