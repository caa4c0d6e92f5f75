/*
 * Builds the desktop's side of the platform, one service after another, and keeps the claim on the
 * data folder for as long as the platform lives. The order of construction matters: the claim
 * comes first, then the window, then what depends on them. An exception on the way leaves the
 * constructor, and what was already built is released.
 */
#include "host/desktop/DesktopPlatform.h"

#include <SDL.h>

#include "host/desktop/CurlHttpClient.h"
#include "host/desktop/DesktopAttributionService.h"
#include "host/desktop/DesktopClock.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/DesktopFontFinder.h"
#include "host/desktop/DesktopGameCenterBridge.h"
#include "host/desktop/DesktopGamesService.h"
#include "host/desktop/DesktopUrlOpener.h"
#include "host/desktop/LargePages.h"
#include "host/desktop/SdlDisplay.h"
#include "host/desktop/SdlInput.h"
#include "host/desktop/SdlSpeaker.h"
#include "host/graphics/Bitmap.h"
#include "host/platform/NoSocialService.h"
#include "host/platform/StoredPreferences.h"

namespace {

MonitorFacts FirstMonitor() {
    SDL_DisplayMode mode = {};
    // If SDL cannot tell, the mode keeps its zeros and the resolution is 0 by 0.
    SDL_GetDesktopDisplayMode(0, &mode);
    MonitorFacts monitor{.resolution = {mode.w, mode.h}, .refreshRate = mode.refresh_rate};
    SDL_GetDisplayDPI(0, &monitor.dotsPerInch, nullptr, nullptr);
    return monitor;
}

} // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) {
    LargePages::Use();
    // Before anything is read or shown, so that a second game leaves no trace.
    auto desktopFiles = std::make_unique<DesktopFiles>(options.folders);
    dataFolderClaim_.emplace(desktopFiles->ClaimDataFolder());
    files = std::move(desktopFiles);

    auto window = std::make_unique<SdlDisplay>(
        SdlDisplayOptions{.title = options.windowTitle, .screenSize = options.screenSize});
    // Made while the window still has its concrete type. Moving the pointer into `display` does
    // not move the window, so a reference to it stays valid.
    input = std::make_unique<SdlInput>(*window);
    display = std::move(window);

    clock = std::make_unique<DesktopClock>();
    // SDL knows the monitors only once its video part is running, so this must follow the window.
    device = std::make_unique<DesktopDevice>(FirstMonitor());
    // Takes both the files and the clock, which must therefore exist by now.
    preferences = std::make_unique<StoredPreferences>(*files, *clock);
    http = std::make_unique<CurlHttpClient>();
    attribution = std::make_unique<DesktopAttributionService>();
    social = std::make_unique<NoSocialService>();
    games = std::make_unique<DesktopGamesService>();
    gameCenter = std::make_unique<DesktopGameCenterBridge>();
    fontFinder = std::make_unique<DesktopFontFinder>();
    speaker = std::make_unique<SdlSpeaker>();
    urlOpener = std::make_unique<DesktopUrlOpener>();
}

void DesktopPlatform::SetWindowIcon(Bitmap icon) {
    // The cast is unchecked and relies on `display` still holding the `SdlDisplay` that the
    // constructor put there.
    static_cast<SdlDisplay&>(*display).SetIcon(std::move(icon));
}
