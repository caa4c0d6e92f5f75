/*
 * Drives a host on a scripted platform, one fixed step at a time. The input helpers queue an event
 * and run a frame, and taps and drags are made of those helpers. Templates and scenes written in a
 * test are first added to the content under a name and then loaded from it.
 */
#include "support/HostTest.h"

#include "host/scene/Template.h"

HostTest::HostTest(std::function<void(TypeRegistry&)> registerTypes,
                   const ScriptedPlatformOptions& platformOptions)
    : platform(platformOptions) {
    // Kept in a member, because RestartHost builds the next host from the same options.
    hostOptions.registerTypes = std::move(registerTypes);
    host = std::make_unique<Host>(platform, hostOptions);
}

HostTest::~HostTest() = default;

void HostTest::StopHost() {
    // The host goes first, so that the assets its objects use are still there while it shuts down.
    host.reset();
    content.Unload();
}

void HostTest::RestartHost() {
    StopHost();
    platform.Relaunch();
    host = std::make_unique<Host>(platform, hostOptions);
}

void HostTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        platform.scriptedClock().Advance(FrameSeconds);
        host->RunFrame(FrameSeconds);
    }
}

void HostTest::RunFor(double seconds) {
    // Rounded to whole frames: 0.25 seconds are 15 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void HostTest::Press(Vec2 position) {
    platform.scriptedInput().Press(position);
    RunFrames();
}

void HostTest::Move(Vec2 position) {
    platform.scriptedInput().Move(position);
    RunFrames();
}

void HostTest::Release(Vec2 position) {
    platform.scriptedInput().Release(position);
    RunFrames();
}

void HostTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void HostTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Press has already run a frame at the start, so the steps begin at 1, and the last lands on
    // the goal. With 8 frames each step is an eighth of the way, and the whole drag takes ten
    // frames.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void HostTest::PressKey(Key key) {
    platform.scriptedInput().PressKey(key);
    RunFrames();
}

void HostTest::Type(std::string text) {
    platform.scriptedInput().Type(std::move(text));
    RunFrames();
}

void HostTest::Send(InputEvent event) {
    platform.scriptedInput().Push(std::move(event));
    RunFrames();
}

Ref<SceneObject> HostTest::Spawn(std::string_view yaml, Ref<SceneObject> parent) {
    const std::string path = fmt::format("Spawned{}", ++spawnCount_);
    content.Add(path, yaml);
    return content.Load<Template>(path)->root().Clone(parent);
}

Ref<Scene> HostTest::LoadScene(const std::string& name, std::string_view yaml) {
    content.Add(name, yaml);
    return World::Get().LoadScene(*content.Load<SceneAsset>(name));
}
