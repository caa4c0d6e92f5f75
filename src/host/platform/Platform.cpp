/*
 * Defines the constructor and destructor here, where the service headers are included, because
 * each std::unique_ptr member needs its class complete to delete it, while Platform.h only
 * declares those classes.
 */
#include "host/platform/Platform.h"

#include "host/platform/AttributionService.h"
#include "host/platform/Clock.h"
#include "host/platform/Device.h"
#include "host/platform/Display.h"
#include "host/platform/Files.h"
#include "host/platform/FontFinder.h"
#include "host/platform/GameCenterBridge.h"
#include "host/platform/GamesService.h"
#include "host/platform/HttpClient.h"
#include "host/platform/InputSource.h"
#include "host/platform/Preferences.h"
#include "host/platform/SocialService.h"
#include "host/platform/Speaker.h"
#include "host/platform/UrlOpener.h"

Platform::Platform() = default;
Platform::~Platform() = default;
