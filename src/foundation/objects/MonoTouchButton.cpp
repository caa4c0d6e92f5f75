/*
 * Drops a click when another button of this kind has taken one in the same frame, by way of one
 * shared frame number.
 */
#include "foundation/objects/MonoTouchButton.h"

#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"

namespace {

constinit HostLocal<std::optional<int>> clickFrameCount;

} // namespace

bool PointerClickFrame::RegisterPointerClick() {
    const int frame = FrameTime::Get().frameCount();
    // The record starts empty, which differs from every frame number, so the first click passes. A
    // refused click writes back the same number.
    return std::exchange(*clickFrameCount, frame) != frame;
}

void MonoTouchButton::Describe(TypeBuilder<MonoTouchButton>& type) {
    type.Base<Button>().Operation("ScriptedClick", &MonoTouchButton::ScriptedClick);
}

void MonoTouchButton::OnPointerClick(const PointerEvent& event) {
    if (PointerClickFrame::RegisterPointerClick()) Button::OnPointerClick(event);
}
