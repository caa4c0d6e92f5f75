#pragma once

#include "foundation/time/Stopwatch.h"

/// Facts about this run of the app. The launcher keeps them; they are here for the floors below it to read.
struct AppRun {
    static AppRun& Get();

    /// True for the whole of the first run after an install.
    bool isFirstLaunch = false;

    bool isQuitting = false;

    /// From the request for a restart until the old services have gone.
    bool isRestarting = false;

    /// Runs only while the app is in the foreground.
    Stopwatch playTime;
};
