/*
 * Holds the AppRun in a function-local static and hands out a reference.
 */
#include "shell/settings/AppRun.h"

#include "host/core/HostLocal.h"

AppRun& AppRun::Get() {
    static constinit HostLocal<AppRun> run;
    return *run;
}
