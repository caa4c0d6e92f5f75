#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/core/Exceptions.h"
#include "playtest/platform/ScriptedPlatform.h"

class Host;

/// What was asked for cannot be done as the game stands.
struct PlaytestException : Exception {
    using Exception::Exception;
};

/// Plays a running host as a player would, through pointer and key events, with time moving only here.
/// Each action runs the frames that the game needs to see it.
class Playtest {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// How much game time `RunUntil` gives.
    static constexpr double PatienceSeconds = 60;

    Playtest(ScriptedPlatform& platform, Host& host) : platform_(platform), host_(host) {}

    ScriptedPlatform& platform() const { return platform_; }

    /// Throws once the game has quit.
    void RunFrame();
    void RunFor(double seconds);

    /// Throws, naming `what`, when the condition does not come true in time.
    void RunUntil(std::string_view what, const std::function<bool()>& condition);

    /// In screen pixels, y up.
    void Tap(Vec2 position);

    // A finger put down, moved one frame's worth and lifted: each runs a frame. In screen pixels, y up.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);

    void PressBack();
    void Pause();
    void Resume();

    /// Runs frames, for up to that much real time, while requests are in flight.
    void FinishRequests(double realSeconds);

    /// Where each frame from now on adds what it took the host, in seconds of real time; null to stop.
    void RecordFrameTimes(std::vector<double>* times) { frameTimes_ = times; }

private:
    void Send(InputEvent event);

    ScriptedPlatform& platform_;
    Host& host_;
    std::vector<double>* frameTimes_ = nullptr;
};
