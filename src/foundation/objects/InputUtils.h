#pragma once

#include "host/platform/Input.h"

/// The pointer, be it a finger or the mouse. The primary one is the first touch, or the left button.
namespace InputUtils {

/// In screen pixels; zero on a touch screen that nothing touches.
Vec2 GetPrimaryPointerPosition();

/// The mouse knows only `Began` and `Ended`.
bool IsPrimaryPointer(TouchPhase phase);
bool IsPrimaryPointerDown();
bool IsPrimaryPointerUp();

bool IsPrimaryPointerClearFromUI();
bool IsPrimaryPointerDownAndClearFromUI();

bool IsAnyPointerDown();
bool IsAnyPointerHeld();

/// A cancelled touch does not count.
bool IsAnyPointerUp();

} // namespace InputUtils
