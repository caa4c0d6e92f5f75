/*
 * Fills the platform with its services: the constructor makes those that last, and Relaunch makes
 * those that are replaced between two hosts.
 */
#include "playtest/platform/ScriptedPlatform.h"

#include "host/desktop/CurlHttpClient.h"
#include "host/desktop/DesktopFiles.h"
#include "host/desktop/DesktopFontFinder.h"
#include "host/desktop/LargePages.h"
#include "host/platform/StoredPreferences.h"
#include "playtest/platform/ScriptedAttributionService.h"
#include "playtest/platform/ScriptedDisplay.h"

ScriptedPlatform::ScriptedPlatform(const ScriptedPlatformOptions& options) {
    LargePages::Use();
    // The temporary folder is created only when no data folder is given, and as a member it lasts
    // as long as the platform.
    DesktopFiles::Folders folders = DesktopFiles::FoldersIn(
        options.dataFolder.empty() ? temporaryFolder_.emplace().path() : options.dataFolder);
    if (!options.contentFolder.empty()) folders.content = options.contentFolder;
    files = std::make_unique<DesktopFiles>(std::move(folders));
    clock = std::make_unique<ScriptedClock>(options.now);
    device = std::make_unique<ScriptedDevice>();
    scriptedDevice().givenFacts.language = options.language;
    fontFinder = std::make_unique<DesktopFontFinder>();
    urlOpener = std::make_unique<RecordingUrlOpener>();
    display = std::make_unique<ScriptedDisplay>(options.screenSize, options.isDisplayShowing);
    // Comes last because the preferences are built on the files and the clock made above.
    Relaunch();
}

ScriptedAttributionService& ScriptedPlatform::scriptedAttribution() const {
    // The cast relies on Relaunch having put this type there.
    return static_cast<ScriptedAttributionService&>(*attribution);
}

// References taken earlier from scriptedInput() or scriptedAttribution() dangle after this, and
// unread input events are lost. The files, clock and device stay, so the time does not jump back.
void ScriptedPlatform::Relaunch() {
    preferences = std::make_unique<StoredPreferences>(*files, *clock);
    http = std::make_unique<CurlHttpClient>();
    attribution = std::make_unique<ScriptedAttributionService>();
    input = std::make_unique<ScriptedInput>();
}
