#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "host/Host.h"
#include "host/scene/World.h"
#include "playtest/platform/ScriptedPlatform.h"
#include "support/InlineContent.h"
#include "support/TestLog.h"

/// A running host on a scripted platform, whose time moves only when the test says so.
class HostTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// A derived fixture passes the types that it needs on top of the host's.
    explicit HostTest(std::function<void(TypeRegistry&)> registerTypes = {},
                      const ScriptedPlatformOptions& platformOptions = {});
    ~HostTest() override;

    /// Quits as the game does, and leaves the data folder as the next run would find it.
    void StopHost();

    /// Starts a new run on the same data, after stopping the one that is going.
    void RestartHost();

    void RunFrames(int count = 1);
    void RunFor(double seconds);

    // The player's side, in screen pixels with y up. Each runs the frames that it takes to be seen.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void PressKey(Key key);
    void Type(std::string text);
    void Send(InputEvent event);

    /// Clones a template written in the test into the active scene.
    Ref<SceneObject> Spawn(std::string_view yaml, Ref<SceneObject> parent = {});

    /// Loads a scene written in the test.
    Ref<Scene> LoadScene(const std::string& name, std::string_view yaml);

    TestLog log;
    ScriptedPlatform platform;
    HostOptions hostOptions{.productName = "Test", .version = "1.2.3", .seed = 1, .isRepeatable = true};
    InlineContent content;
    std::unique_ptr<Host> host;

private:
    int spawnCount_ = 0;
};
