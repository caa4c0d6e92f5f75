#pragma once

/// What the game asks of the device's store.
namespace PlatformUtils {

/// Opens the game's own page in the store, to rate it or to update it. False when nothing could be opened.
bool OpenAppPage();

} // namespace PlatformUtils
