/*
 * Answers questions about pointers from either the touches or the mouse, never from both at once.
 * Each query asks the input anew which of the two applies, and nothing is kept between calls. The
 * queries for the primary pointer look at the first touch alone, those for any pointer at all
 * touches or all mouse buttons.
 */
#include "foundation/objects/InputUtils.h"

#include <algorithm>

#include "host/ui/pointer/PointerRouter.h"

namespace InputUtils {
namespace {

constexpr int LeftButton = 0;

bool UsesTouch() {
    return Input::Get().usesTouch();
}

// Null when nothing touches, so callers test it before reading. It points into the input's own
// list and is meant for use at once.
const Touch* FirstTouch() {
    const std::span<const Touch> touches = Input::Get().touches();
    return touches.empty() ? nullptr : &touches.front();
}

bool AnyTouch(TouchPhase phase) {
    return std::ranges::count(Input::Get().touches(), phase, &Touch::phase) > 0;
}

// Takes the query as a member pointer, so that pressed, held and released share one loop over the
// buttons.
bool AnyButton(bool (Input::*query)(int) const) {
    for (int button = 0; button < Input::MouseButtonCount; ++button) {
        if ((Input::Get().*query)(button)) return true;
    }
    return false;
}

} // namespace

Vec2 GetPrimaryPointerPosition() {
    if (!UsesTouch()) return Input::Get().mousePosition();
    return FirstTouch() ? FirstTouch()->position : Vec2(0);
}

bool IsPrimaryPointer(TouchPhase phase) {
    if (UsesTouch()) return FirstTouch() && FirstTouch()->phase == phase;
    if (phase == TouchPhase::Began) return Input::Get().WasMousePressed(LeftButton);
    return phase == TouchPhase::Ended && Input::Get().WasMouseReleased(LeftButton);
}

bool IsPrimaryPointerDown() {
    return IsPrimaryPointer(TouchPhase::Began);
}

bool IsPrimaryPointerUp() {
    return IsPrimaryPointer(TouchPhase::Ended);
}

bool IsPrimaryPointerClearFromUI() {
    if (!UsesTouch()) return !PointerRouter::Get().IsOverUI();
    // Without a touch this is false: no finger is not the same as a finger clear of the UI.
    return FirstTouch() && !PointerRouter::Get().IsOverUI(FirstTouch()->fingerId);
}

bool IsPrimaryPointerDownAndClearFromUI() {
    return IsPrimaryPointerDown() && IsPrimaryPointerClearFromUI();
}

bool IsAnyPointerDown() {
    return UsesTouch() ? AnyTouch(TouchPhase::Began) : AnyButton(&Input::WasMousePressed);
}

bool IsAnyPointerHeld() {
    if (!UsesTouch()) return AnyButton(&Input::IsMouseHeld);
    // A finger still in its `Began` phase does not count as held.
    return AnyTouch(TouchPhase::Moved) || AnyTouch(TouchPhase::Stationary);
}

bool IsAnyPointerUp() {
    return UsesTouch() ? AnyTouch(TouchPhase::Ended) : AnyButton(&Input::WasMouseReleased);
}

} // namespace InputUtils
