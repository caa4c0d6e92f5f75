/*
 * Drives the host one fixed frame at a time and feeds it input. Each event goes through `Send`,
 * which queues it and runs the frame that takes it in; waiting is a count of such frames. All of
 * them pass through `RunFrame`, which moves the scripted clock, so game time depends on the number
 * of frames and not on the machine's speed. Only `FinishRequests` and the frame times look at real
 * time.
 */
#include "playtest/Playtest.h"

#include <thread>

#include <fmt/format.h>

#include "host/Application.h"
#include "host/Host.h"

namespace {

// Rounds to the nearest frame: 0.1 seconds are 6 frames, and 0.005 seconds, 0.3 of a frame, are
// none.
long FramesIn(double seconds) {
    return std::lround(seconds / Playtest::FrameSeconds);
}

bool HasQuit() {
    return Application::Get().isQuitRequested();
}

} // namespace

void Playtest::RunFrame() {
    // Checked ahead of the frame, so the frame in which the game quits still returns normally and
    // the next call throws.
    if (HasQuit()) throw PlaytestException("The game has quit.");
    // The clock moves by the same step that the host is given, so the two stay together.
    platform_.scriptedClock().Advance(FrameSeconds);
    if (!frameTimes_) {
        host_.RunFrame(FrameSeconds);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    host_.RunFrame(FrameSeconds);
    frameTimes_->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Playtest::RunFor(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) RunFrame();
}

void Playtest::RunUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last of the 3600 frames.
    for (long left = FramesIn(PatienceSeconds); !condition(); --left) {
        if (left == 0) throw PlaytestException(fmt::format("No {} after {} seconds.", what, PatienceSeconds));
        RunFrame();
    }
}

void Playtest::Tap(Vec2 position) {
    Send({InputEvent::Kind::MouseDown, position});
    // The press alone may make the game quit, and another frame would then throw. Without this
    // check, a tap that quits would look like a failure.
    if (!HasQuit()) Send({InputEvent::Kind::MouseUp, position});
}

void Playtest::Press(Vec2 position) {
    Send({InputEvent::Kind::MouseDown, position});
}

void Playtest::MoveTo(Vec2 position) {
    Send({InputEvent::Kind::MouseMove, position});
}

void Playtest::Release(Vec2 position) {
    Send({InputEvent::Kind::MouseUp, position});
}

void Playtest::PressBack() {
    Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
}

void Playtest::Pause() {
    Send({InputEvent::Kind::Pause});
}

void Playtest::Resume() {
    Send({InputEvent::Kind::Resume});
}

void Playtest::FinishRequests(double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // Running out of time or a quit ends the wait without an exception, so requests may still be
    // in flight afterwards.
    while (platform_.http->hasRequestsInFlight() && !HasQuit() &&
           std::chrono::steady_clock::now() < deadline) {
        // At the pace of real time, as the servers live in it.
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        RunFrame();
    }
}

void Playtest::Send(InputEvent event) {
    platform_.scriptedInput().Push(std::move(event));
    RunFrame();
}
