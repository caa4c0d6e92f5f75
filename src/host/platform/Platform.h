#pragma once

#include <memory>

#include "host/core/Ambient.h"

class AttributionService;
class Clock;
class Device;
class Display;
class Files;
class FontFinder;
class GameCenterBridge;
class GamesService;
class HttpClient;
class InputSource;
class Preferences;
class SocialService;
class Speaker;
class UrlOpener;

/// The one boundary to the world outside. Whoever runs a host fills this in first and keeps it until the
/// host has gone: the desktop for the game, a scripted one for tests and the playtest tool.
struct Platform : Ambient<Platform> {
    Platform();
    ~Platform();

    std::unique_ptr<Clock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<Files> files;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<AttributionService> attribution;

    // Sign-in and achievements: the device's social platform, the phone's games service and the Apple
    // devices' native bridge. Each may be left empty where the game never signs in.
    std::unique_ptr<SocialService> social;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<GameCenterBridge> gameCenter;

    std::unique_ptr<FontFinder> fontFinder;
    std::unique_ptr<Display> display;
    std::unique_ptr<InputSource> input;

    /// May be left empty, for silence.
    std::unique_ptr<Speaker> speaker;
};
