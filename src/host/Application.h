#pragma once

#include <string>

#include "host/core/Ambient.h"
#include "host/core/Event.h"

/// The running app as the game sees it: what it is called, how fast it runs, and when it ends.
class Application : public Ambient<Application> {
public:
    std::string productName;

    /// "1.0.0"
    std::string version;

    /// The host sleeps between frames to hold this many a second.
    int targetFrameRate = 60;

    /// From 0 (low) to 2 (high).
    int qualityLevel = 2;

    /// Asks the host to stop after this frame.
    void Quit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }

    /// True while the app is in the background, where no frames run.
    bool isPaused() const { return isPaused_; }

    /// Raised once, after the last pause and before anything is destroyed.
    Event<> Quitting;
    Event<> LowMemory;

    /// Raised as the app goes to the background (true) and as it comes back, ahead of the components, which
    /// hear of it only while they are enabled.
    Event<bool> PauseChanged;

private:
    friend class Host;

    bool isQuitRequested_ = false;
    bool isPaused_ = false;
};
