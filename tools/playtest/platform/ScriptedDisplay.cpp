/*
 * Draws captures through an offscreen SDL display of the same size, which is kept for later
 * captures.
 */
#include "playtest/platform/ScriptedDisplay.h"

#include "host/desktop/SdlDisplay.h"
#include "host/graphics/Bitmap.h"

Bitmap ScriptedDisplay::Capture(const DrawList& list) {
    if (!offscreen_)
        offscreen_ =
            std::make_unique<SdlDisplay>(SdlDisplayOptions{.screenSize = screenSize_, .isOffscreen = true});
    return offscreen_->Capture(list);
}
