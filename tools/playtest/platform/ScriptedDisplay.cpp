#include "playtest/platform/ScriptedDisplay.h"

#include "host/core/Exceptions.h"
#include "host/graphics/Bitmap.h"

Bitmap ScriptedDisplay::Capture(const DrawList&) {
    throw InvalidOperationException("This display cannot draw.");
}
