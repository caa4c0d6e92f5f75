#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "host/Host.h"
#include "host/platform/Platform.h"
#include "host/scene/World.h"
#include "support/InlineContent.h"
#include "support/TestLog.h"

/// A running host on a scripted platform, whose time moves only when the test says so.
class HostTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    HostTest();
    ~HostTest() override;

    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Clones a template written in the test into the active scene.
    Ref<SceneObject> Spawn(std::string_view yaml, Ref<SceneObject> parent = {});

    /// Loads a scene written in the test.
    Ref<Scene> LoadScene(const std::string& name, std::string_view yaml);

    TestLog log;
    Platform platform;
    InlineContent content;
    std::unique_ptr<Host> host;

private:
    int spawnCount_ = 0;
};
