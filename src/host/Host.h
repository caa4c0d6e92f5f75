#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct Platform;
class TypeRegistry;

struct HostOptions {
    std::string productName;
    std::string version;
    std::uint64_t seed = 0;

    /// Adds the game's types to the host's own.
    std::function<void(TypeRegistry&)> registerTypes;

    /// Each frame waits for the background thread, so that a run repeats exactly.
    bool isRepeatable = false;
};

/// The engine: it owns every system and runs the frame. Game code never needs it, and reaches the system
/// it wants through `Get()`: `World::Get()`, `FrameTime::Get()`.
class Host {
public:
    Host(Platform& platform, const HostOptions& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Pauses, quits, waits for pending file work, and destroys every object.
    ~Host();

    /// Runs one frame, `elapsed` real seconds after the last, up to the finished draw list. While the app
    /// is paused it only reads input and finishes tasks.
    void RunFrame(double elapsed);

private:
    struct Systems;

    void ReadInput();
    void FinishRequests();
    void SetPaused(bool isPaused);

    Platform& platform_;
    bool isRepeatable_;
    std::unique_ptr<Systems> systems_;
};
